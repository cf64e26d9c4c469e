/*
 * Serves a flat list of strings in two forms: the display and edit roles give the visible part,
 * worked out on each request, and FullTextRole gives the stored string. Changes are announced to
 * the views, as a reset from setItems() and as row or data signals from the other methods.
 */
#include "widgets/ImageListModel.h"

#include "catalogue/ListItemText.h"

void ImageListModel::setItems(const QStringList &items)
{
    beginResetModel();
    m_items = items;
    endResetModel();
}

int ImageListModel::rowCount(const QModelIndex &parent) const
{
    // Items have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : int(m_items.size());
}

QVariant ImageListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_items.size())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // What typing a name's first letters is matched against.
        return ListItemText::visibleText(m_items.at(index.row()));
    case FullTextRole:
        return m_items.at(index.row());
    default:
        return {};
    }
}

bool ImageListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || index.row() >= m_items.size())
        return false;
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != FullTextRole)
        return false;
    // Whichever of the three roles is used, the value replaces the whole stored string, not just
    // its visible part.
    m_items[index.row()] = value.toString();
    emit dataChanged(index, index);
    return true;
}

bool ImageListModel::insertRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || row < 0 || row > m_items.size() || count <= 0)
        return false;
    // The last row is inclusive: three rows inserted at 2 are announced as 2 to 4. A row equal to
    // the size appends.
    beginInsertRows(parent, row, row + count - 1);
    for (int i = 0; i < count; ++i)
        m_items.insert(row, QString());
    endInsertRows();
    return true;
}

bool ImageListModel::removeRows(int row, int count, const QModelIndex &parent)
{
    if (parent.isValid() || row < 0 || count <= 0 || row + count > m_items.size())
        return false;
    beginRemoveRows(parent, row, row + count - 1);
    m_items.remove(row, count);
    endRemoveRows();
    return true;
}

Qt::ItemFlags ImageListModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
