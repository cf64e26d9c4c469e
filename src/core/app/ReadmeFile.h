#pragma once

#include <QByteArrayView>
#include <QString>

// Text files shown in the readme window.
namespace ReadmeFile
{

// The bytes as text: UTF-8 when they are valid UTF-8 (a leading BOM is
// dropped), Windows-1252 otherwise; line ends become "\n".
QString decode(QByteArrayView bytes);

// ScummVM's readme: Readme.txt in the launcher's folder when ScummVM is
// there too; else the readme of the installed ScummVM the launcher runs,
// when it has one; else Readme.txt in the launcher's folder (whose absence
// is then the error shown).
QString scummvmReadmeFile();

// Reads and decodes a file, unpacking a gzip file (".gz"). Throws AppError ("Cannot open file "<name>".
// <reason>") when it is missing or cannot be read.
QString load(const QString &fileName);

} // namespace ReadmeFile
