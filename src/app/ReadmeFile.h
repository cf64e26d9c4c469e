#pragma once

#include <QByteArrayView>
#include <QString>

// Text files shown in the readme window.
namespace ReadmeFile
{

// The bytes as text: UTF-8 when they are valid UTF-8 (a leading BOM is
// dropped), Windows-1252 otherwise; line ends become "\n".
QString decode(QByteArrayView bytes);

// Reads and decodes a file. Throws AppError ("Cannot open file "<name>".
// <reason>") when it is missing or cannot be read.
QString load(const QString &fileName);

} // namespace ReadmeFile
