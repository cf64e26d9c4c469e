#pragma once

#include <QByteArray>
#include <QString>

// Made-up catalogues and configuration files of a given size.
namespace BenchData
{

QByteArray target(int i);
// About 120 bytes a section, like the built-in catalogue's entries.
QByteArray catalogue(int sections);
// A ScummVM configuration with one section per game.
QByteArray scummvmIni(int sections);
void writeFile(const QString &fileName, const QByteArray &data);

} // namespace BenchData
