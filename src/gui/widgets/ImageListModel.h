#pragma once

#include <QAbstractListModel>
#include <QStringList>

// The items of an image list box: whole item texts, shown as their visible
// part. Filled in one step, so a list of many thousands of games costs one
// reset instead of an item object each.
class ImageListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    static constexpr int FullTextRole = Qt::UserRole;

    using QAbstractListModel::QAbstractListModel;

    void setItems(const QStringList &items);
    const QString &fullText(int row) const { return m_items.at(row); }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // Items added one by one (QComboBox::addItem) keep working too.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    bool insertRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    QStringList m_items;
};
