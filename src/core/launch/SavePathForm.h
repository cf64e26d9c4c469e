#pragma once

#include <QByteArray>
#include <QStringList>

class TIniFile;

// How savepath in section ScummVM of ScummVM's file is written for the
// ScummVM that is installed. An empty savepath asks for ScummVM's default
// save folder. Older interpreters read the empty value so; ScummVM 2 reads
// it as no folder at all (no saves listed, none found) and only a missing
// key as its default, so for it the key goes instead.
namespace SavePathForm
{

enum class DefaultForm {
    EmptyValue, // savepath=
    NoKey, // the savepath line removed
};

// The form for an interpreter of the given version numbers (major first);
// no version known keeps the empty value.
DefaultForm defaultFormFor(const QStringList &versionNumbers);

// Writes the folder (empty: ScummVM's default) in the installed ScummVM's
// form, into its own section as it spells it. Throws EIniFileError when
// the file cannot be written.
void write(TIniFile &scummvmIni, const QByteArray &folder);
void write(TIniFile &scummvmIni, const QByteArray &folder, DefaultForm defaultForm);

} // namespace SavePathForm
