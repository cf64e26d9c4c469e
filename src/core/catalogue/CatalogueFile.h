#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace Catalogue
{

// ScummVMRavolt.ini in the launcher's folder.
QString catalogueFileName();

// BACKUPScummVMRavolt.ini beside it, the editor's backup.
QString backupFileName();

// The catalogue the program carries, byte for byte as it is written out.
QByteArray builtInCatalogue();

enum class EnsureResult {
    Existed, // something of that name is there already and stays untouched
    Created,
    Failed,
};

// Writes the built-in catalogue as the catalogue file unless a directory
// entry of that name exists. On Failed the caller shows
// CreateFailedMessage and asks the application to end.
EnsureResult EnsureCatalogueFile();

// Why a catalogue's text cannot be a whole one (a write or a copy cut
// short): empty when it can. Every section header closed, the last line
// ended (by CR or LF), something there at all.
QString TornCatalogueReason(QByteArrayView text);

// Its lines are separated by carriage returns; the window that shows it
// turns them into its own line breaks.
inline const QString CreateFailedMessage
    = QStringLiteral("Could not find or create ScummVMRavolt.ini \r"
                     "It is possible that you are running from a read-only location, like a cd \r"
                     "Ravolt will now close :~");

} // namespace Catalogue
