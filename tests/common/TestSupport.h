#pragma once

#include <QByteArray>
#include <QString>

namespace TestSupport
{

QByteArray readFile(const QString &fileName);
void writeFile(const QString &fileName, const QByteArray &data);

} // namespace TestSupport
