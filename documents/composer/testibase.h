#pragma once

#include <QDate>
#include <QString>

namespace vorkan::records {
class TR_Dip_Storico;
class TR_Dipendente;
} // namespace vorkan::records

// The small texts every document of the composer shares.
namespace vorkan::documents {

// The value, or "..." when it is empty (nothing under the practice setting NO_PUNTINI of
// the settings loaded at start).
QString ValoreOPuntini(const QString &valore);
// COGNOME + " " + NOME when both are filled, else NOM_DIP.
QString NomeCompletoDipendente(const records::TR_Dipendente &dipendente);
// ", " + the contract detail when the contract kind, upper-cased, is "ATIPICO"; else empty.
QString SuffissoContrattoAtipico(records::TR_Dip_Storico &storico);
// The description of a code-table entry, empty without one.
template<class T> QString DescrizioneVoce(T *voce) { return voce ? voce->GetDESCRIZ() : QString(); }
// A date as dd/mm/yyyy; the zero date empty.
QString DataDocumento(const QDate &data);

} // namespace vorkan::documents
