#pragma once

#include "core/base/esito.h"

#include <QString>
#include <QStringList>

namespace vorkan::documents {

class TDocumentoWord;

// Whole points of a length in centimetres, truncated toward zero.
int CentimetriInPunti(double centimetri);

// Top margin and header distance of every section from the practice settings MARG_SUP
// and DIS_BOR_INT (centimetres) of the row loaded for the run; without a row both are 0.
void ImpostaIntestazione(TDocumentoWord &documento);
void ImpostaIntestazione(TDocumentoWord &documento, double margineSuperiore, double distanzaIntestazione);
// The text of the first section's primary footer; an empty text clears it.
void ImpostaPiePagina(TDocumentoWord &documento, const QString &testo);
// Every section restarts its arabic page numbers at the number.
void ImpostaNumerazionePagine(TDocumentoWord &documento, int inizio);
void NumeraPagineDaUno(TDocumentoWord &documento);
// 0 portrait, 1 landscape, for every section; the page's sides follow.
void ImpostaOrientamento(TDocumentoWord &documento, int orientamento);

// Merges the Word files in order into destinazione, each starting on a new page. One
// file gives a copy; a failure writes nothing.
[[nodiscard]] core::Esito UnisciDocumentiWord(const QStringList &file, const QString &destinazione);
// Inserts the body of another DOCX at a bookmark, with its styles, numbering, pictures
// and relationships. A missing bookmark inserts nothing.
[[nodiscard]] core::Esito InserisciDocumentoSegnalibro(TDocumentoWord &documento, const QString &file,
                                                       const QString &segnalibro);

} // namespace vorkan::documents
