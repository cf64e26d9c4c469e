#pragma once

#include <QByteArrayList>
#include <QString>

class TMemIniFile;

// The sections of the given names (matched without regard to ASCII case),
// in file order, as a document of their own. Reads from it give what reads
// from the whole file give, without building thousands of other sections.
// A missing or unreadable file gives an empty document.
TMemIniFile ReadIniSections(const QString &fileName, const QByteArrayList &names);
