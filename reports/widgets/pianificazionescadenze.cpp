/*
 * Builds the text of due exams for a control record and keeps the pause between e-mails in the
 * settings. The two parts share no state.
 */
#include "reports/widgets/pianificazionescadenze.h"

#include "core/files/impostazioni.h"
#include "records/company/scadenze.h"

#include <QSettings>

#include <algorithm>

namespace vorkan::reports {

namespace {

const QString kChiavePausa = u"Scadenze/PausaInvioEmail"_qs;
constexpr int kPausaPredefinita = 15;

} // namespace

QString ElencoDipendentiScadenze(int idControllo, core::Database *db)
{
    records::TRL_ScadenzeDettaglio dettagli(db);
    core::TFiltroScadenzeDettaglio filtro;
    filtro.SetID(idControllo);
    if (!dettagli.Carica(filtro, false))
        return {};
    QString testo, ultimo;
    for (int i = 0; i < dettagli.Conta(); ++i) {
        const auto *d = static_cast<const records::TR_ScadenzeDettaglio *>(dettagli.Elemento(i));
        // The name is compared with the previous row only, so the rows must arrive grouped: A, A,
        // B gives two headings, A, B, A would give three. The test on i gives the first row its
        // heading even when the name is empty, as ultimo is at the start.
        if (i == 0 || d->GetNOM_DIP() != ultimo) {
            if (i > 0)
                testo += u"\n\n"_qs;
            testo += d->GetNOM_DIP();
            ultimo = d->GetNOM_DIP();
        }
        testo += u'\n' + d->GetDES_ESA() + u" scade il "_qs + d->GetDT_SCAD().toString(u"dd/MM/yyyy"_qs);
    }
    return testo;
}

int GetPausaInvioEmailScadenze()
{
    bool ok = false;
    const int secondi = core::ApriRegistro()->value(kChiavePausa, kPausaPredefinita).toInt(&ok);
    // Stored text that is not a number falls back to 15, while a stored -5 becomes 0.
    return ok ? std::max(0, secondi) : kPausaPredefinita;
}

void SetPausaInvioEmailScadenze(int secondi) { core::ApriRegistro()->setValue(kChiavePausa, std::max(0, secondi)); }

} // namespace vorkan::reports
