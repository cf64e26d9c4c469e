#pragma once

#include <QByteArray>
#include <QString>

// Files keep their bytes; text becomes a QString only where it is shown,
// compared with display text, or joined into a command line.
namespace TextCodec
{

// The catalogue is Windows-1252 text.
QString fromCatalogue(QByteArrayView bytes);
// Outside text that may be either: UTF-8 where it is valid UTF-8, else
// Windows-1252.
QString fromUtf8OrCatalogue(QByteArrayView bytes);
// Characters Windows-1252 lacks become "?".
QByteArray toCatalogue(const QString &text);

// ScummVM's configuration file: UTF-8 where ScummVM writes UTF-8 (Linux),
// the ANSI code page on Windows.
QString fromConfig(QByteArrayView bytes);
QByteArray toConfig(const QString &text);

} // namespace TextCodec
