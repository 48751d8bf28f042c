#pragma once

// The Maestro audiometer exchange of the audiometry page: the request "prova.mii" and the
// program's start, then in PDF mode the report named by Maestro's result list filed among
// the employee's documents, in XML mode the air thresholds of Maestro's report read into
// the page. On a terminal server the request goes to the user's own computer, whose paths
// are rewritten both ways. The result list's name lives on the window (property
// "NomeFileRisultatoMaestro").

#include "instruments/audiometri/filemaestro.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

#include <utility>

namespace vorkan::forms {
class TF_Visita;
}

namespace vorkan::instruments {

// I_EspAudioInventis and I_ImpAudioInventis.
void EsportaMaestro(forms::TF_Visita &finestra);
void ImportaMaestro(forms::TF_Visita &finestra);

// What the request carries.
struct RichiestaMII {
    int versioneMaggiore = 1, versioneMinore = 1;
    QString nome, cognome, codiceFiscale;
    QDate nascita; // invalid: an empty element
    int sesso = 0;
    QString operatore;
    bool xml = false;
    QString cartellaUscita, fileRisultato;
};
// The request document (XML 1.0, UTF-8, no encoding named), its elements in Maestro's order.
QByteArray NuovaRichiestaMII(const RichiestaMII &richiesta);
// The version of the request: MAESTRO_VERS and MAESTRO_SUBVERS when the first is not 0,
// else 1.4 under IsVarianteMaestroVersione14, else 1.1.
std::pair<int, int> VersioneRichiestaMII(int versione, int sottoversione);

// The folder of the user's computer as Maestro names it there: \\tsclient\C\Maestro\Out
// becomes C:\Maestro\Out\ (a trailing separator added, "\\tsclient\" taken out once in
// any letter case, ":" after the drive letter).
QString CartellaClientMaestro(const QString &percorsoServer);
// A path of the user's computer as the server reaches it: C:\Maestro\Out\x.pdf becomes
// \\tsclient\C\Maestro\Out\x.pdf (the first ":" taken out).
QString PercorsoServerMaestro(const QString &percorsoClient);

// The report XML mode reads: of the folder's files whose extension holds ".xml" (exact
// case), the last by full path in case-insensitive order; empty when there is none.
QString UltimoReportMaestro(const QString &cartella);

} // namespace vorkan::instruments
