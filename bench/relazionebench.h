/*
 * Builds the report benchmarks' database in one call: generates and opens the archive, adds the
 * sub-records, makes the customizations current, saves the print options and returns the company's
 * code. The order matters, since the checklist rows are selected from visits that must already
 * exist.
 */
#pragma once

// The archive of the health-report benchmarks: one company of 20 departments made by the
// demo generator, with the medical record's sub-records, a pathology checklist per visit
// and the report's print options all on.

#include "bench/cartellabench.h"
#include "core/db/database.h"
#include "records/company/stampeopzioni_elenchi.h"
#include "records/settings/personalizzazioni.h"

#include <QStringList>

#include <stdexcept>

namespace vorkan::bench::relazione {

using namespace vorkan::bench::cartella;

// The callers ask for 20 times this by default: 2,000 employees, which at 3 visits each makes
// 6,000 visits.
constexpr int kPerReparto = 100;
constexpr int kVisitePerDipendente = 3;
// The callers pass this one list both to the expected row count and to the raw reads, so the two
// cover the same tables.
inline const QStringList kAltreTabelle{u"DIP_STORICO"_qs, u"REPARTI"_qs, u"AZ_STABILIMENTI"_qs,
                                       u"VIS_NORMOPATOLOGIE"_qs};

// The customizations stay current on return; the caller resets them to nullptr before its db goes
// away.
inline int PreparaRelazione(core::Database &db, const QString &file, int dipendenti)
{
    const bench::OpzioniGeneratore o = bench::GeneraArchivioUnaAzienda(file, kRiferimento, dipendenti, kPerReparto,
                                                                       kVisitePerDipendente);
    bench::ApriArchivio(db, o.file);
    AggiungiRighe(db);
    // INSERT from SELECT gives each visit exactly one checklist, with the same three different
    // answers.
    db.Esegui(core::ComandoSql(u"INSERT INTO VIS_NORMOPATOLOGIE (COD_VIS, COD_AZI, ASMA, IPE_ART, TUN_CAR)"
                               " SELECT COD_VIS, COD_AZI, 'S', 'N', 'D' FROM VISITE"_qs));
    records::SostituisciPersonalizzazioniCorrenti(records::CaricaPersonalizzazioni(&db));
    records::TR_Stampe_Relazione_Opzioni opzioni(&db);
    // Must be the year of the date the archive was generated around.
    opzioni.SetAnnoRelazione(kRiferimento.year());
    // The braced list needs setters of one identical signature, since a single member-pointer type
    // is deduced for all.
    for (auto imposta : {&records::TR_Stampe_Relazione_Opzioni::SetDatiGeneraliAzienda,
                         &records::TR_Stampe_Relazione_Opzioni::SetRischi,
                         &records::TR_Stampe_Relazione_Opzioni::SetAnzianitaMediaLavorativa,
                         &records::TR_Stampe_Relazione_Opzioni::SetNominativiDipendentiAttivi,
                         &records::TR_Stampe_Relazione_Opzioni::SetNominativiDipendentiIdoneiNonIdonei,
                         &records::TR_Stampe_Relazione_Opzioni::SetStampaPresLimit,
                         &records::TR_Stampe_Relazione_Opzioni::SetRiepoligoPatologie,
                         &records::TR_Stampe_Relazione_Opzioni::SetInfortuniMalproAssenze,
                         &records::TR_Stampe_Relazione_Opzioni::SetRepartoLicenziati})
        (opzioni.*imposta)(true);
    // Stops here, so that no report is measured with options that were not stored.
    if (!opzioni.Salva())
        throw std::runtime_error("opzioni della relazione non salvate");
    return bench::PrimaAzienda(db);
}

} // namespace vorkan::bench::relazione
