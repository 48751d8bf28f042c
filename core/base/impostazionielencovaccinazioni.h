#pragma once

#include <QtGlobal>

namespace vorkan::core {

// How a vaccination-list print picks its employees; the filter dialog fills it and the
// print reads the fields.
struct TImpostazioniElencoVaccinazioni {
    // Dismissed employees too.
    bool IncludiDipLicenziati = true;
    // Employees without any vaccination too.
    bool IncludiDipSenzaVacc = true;
    // 0 every employee; 1 only those with a vaccination in the department's or their own record.
    quint8 TipoDipendenti = 0;
    // The vaccinations' notes too (their first 10 characters).
    bool StampaNote = false;

    void SetIncludiDipLicenziati(bool v) { IncludiDipLicenziati = v; }
    void SetIncludiDipSenzaVacc(bool v) { IncludiDipSenzaVacc = v; }
    void SetTipoDipendenti(quint8 v) { TipoDipendenti = v; }
    void SetStampaNote(bool v) { StampaNote = v; }
};

} // namespace vorkan::core
