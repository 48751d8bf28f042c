#pragma once

#include "core/documents/archiviodocumenti.h"
#include "core/files/lanciatore.h"

#include <QList>
#include <QStringList>

class QAbstractButton;

namespace vorkan::core {
class TGrigliaDocumenti;
}

namespace vorkan::records {
class TR_Personalizzazioni;
}

// The checks and commands that the documents tabs of the company and employee windows
// share.
namespace vorkan::forms {

// The archive buttons every documents tab has: import, rename, delete and open (the last
// three on exactly one selected row).
void CollegaComandiDocumenti(core::TGrigliaDocumenti &griglia, QAbstractButton *aggiungi, QAbstractButton *rinomina,
                             QAbstractButton *elimina, QAbstractButton *apri);
// Whether exactly one row is selected; told when not.
bool UnDocumentoSelezionato(const core::TGrigliaDocumenti &griglia);
// "Elimina+": at least two rows selected, else told; the shared delete of the selection.
void EliminaPiuDocumenti(core::TGrigliaDocumenti &griglia);
// The rows a send takes: with fewer than two selected rows the current row (a folder
// too), otherwise every selected row that is a file.
QList<core::RigaArchivio> RigheDaInviare(const core::TGrigliaDocumenti &griglia);
// The rows' file names ("name.type", the name alone when untyped) as they are spelt in the
// owner's folder, whose entries keep their own case.
QStringList NomiFileRighe(const core::TGrigliaDocumenti &griglia, const QList<core::RigaArchivio> &righe);
// The current row's file name so; empty for the empty row and for a folder.
QString NomeDocumentoCorrente(const core::TGrigliaDocumenti &griglia);
// "Firma": the one selected PDF handed to FirmaCerta when its program exists, else to
// SignPro (not on a terminal server); each refusal told. The programs run on their own.
void FirmaDocumentoGriglia(core::TGrigliaDocumenti &griglia, const records::TR_Personalizzazioni *impostazioni,
                           core::CertificatiFirmaCerta certificati);

} // namespace vorkan::forms
