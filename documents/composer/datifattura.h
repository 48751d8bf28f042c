#pragma once

// What every output of a company's invoice reads and computes once: the items of the
// period, their amounts through the one invoice calculator, and the detail of the visits
// and vaccinations billed, as lines that the rich text and the bookmark text both write.

#include "core/base/esito.h"
#include "services/reports_data/calcolofattura.h"
#include "services/reports_data/fatturazione.h"

#include <QDate>
#include <QList>
#include <QString>

namespace vorkan::documents {

class ContestoComposizione;

struct DatiFattura {
    services::reports::VisiteFattura visite; // each list sorted by its key
    QList<services::reports::ServizioFattura> servizi;
    QList<services::reports::SopralluogoFattura> sopralluoghi; // latest first
    QList<services::reports::TRecInfoVaccinazioniFattura> vaccinazioni;
    core::Money prezzoVaccinazione;
    int ivaVaccinazione = 0;
    services::reports::ImpostazioniCalcoloFattura impostazioni;
    QList<services::reports::RigaCalcoloFattura> righe;
    services::reports::CalcoloFattura calcolo;
};

struct PeriodoFattura {
    int reparto = 0; // 0: every department
    int statoFatturazione = 0;
    QDate da, a;
    bool sopralluoghi = false;
    bool vaccinazioni = false;
};

// The items of the period (inspections and vaccinations only when asked) and their
// amounts, with the practice settings read afresh and the stamp-duty switch. Fails with
// the collectors' lines, or with the calculator's message on a pension-fund percentage
// that is no number.
[[nodiscard]] core::Esito CaricaDatiFattura(int azienda, const PeriodoFattura &periodo, ContestoComposizione &contesto,
                                            DatiFattura &dati);

// Names each billed exam without a price-list row to the user, one line each: "Esame
// senza prezzo nel listino dell'azienda: <esame>". The invoice goes to the customer, so
// that it never says so itself.
void SegnalaEsamiSenzaPrezzo(const DatiFattura &dati);

// One line of a detail: a bold part, then a plain one.
struct RigaDettaglioFattura {
    QString grassetto;
    QString normale;
    bool operator==(const RigaDettaglioFattura &) const = default;
};

struct SceltaDettaglioVisite {
    bool perEsame = false;
    bool perDipendente = false;
    bool soloNomi = false;
};

// The visits billed by exam (numbered, the medical visits' kinds counted), by employee and
// as names only, the sections chosen in that order.
QList<RigaDettaglioFattura> DettaglioVisiteFattura(const QList<services::reports::TRecInfoVisiteFattura> &perEsame,
                                                   const QList<services::reports::TRecInfoVisiteFattura> &perDipendente,
                                                   const SceltaDettaglioVisite &scelta);
// One line per vaccination, by employee: the name in bold, " - date (vaccine)".
QList<RigaDettaglioFattura>
DettaglioVaccinazioniFattura(QList<services::reports::TRecInfoVaccinazioniFattura> vaccinazioni);
// The lines as text, each ended by CR LF.
QString TestoDettaglioFattura(const QList<RigaDettaglioFattura> &righe);

} // namespace vorkan::documents
