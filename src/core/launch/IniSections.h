#pragma once

#include <QByteArrayList>
#include <QString>

class TMemIniFile;

// The sections of the given names (matched without regard to ASCII case),
// in file order, as a document of their own. Reads from it give what reads
// from the whole file give, without building thousands of other sections.
// A missing file gives an empty document; one that cannot be read gives an
// empty document that says why (TMemIniFile::readError).
TMemIniFile ReadIniSections(const QString &fileName, const QByteArrayList &names);
