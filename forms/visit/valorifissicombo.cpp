/*
 * Builds the fixed lists of the visit combos by asking a description function for code after code
 * until it answers with an empty text. ValoriFissiCombo picks the function for a list, and
 * RiempiComboValoriFissi puts the texts in a combo with their positions as codes, so the order of
 * a list decides what its items mean.
 */
#include "forms/visit/valorifissicombo.h"

#include "core/base/conversioni.h"
#include "core/base/conversioni_visita.h"

#include <QComboBox>

namespace vorkan::forms {

namespace {

// The empty text, then the descriptions of codes 1, 2, ... up to the first empty one.
QStringList daDescrizioni(QString (*descrizione)(int))
{
    QStringList testi{QString()};
    // There is no upper limit: the function must return an empty text for some code, and a gap in
    // the codes would end the list there.
    for (int codice = 1;; ++codice) {
        const QString t = descrizione(codice);
        if (t.isEmpty())
            return testi;
        testi << t;
    }
}

} // namespace

QStringList ValoriFissiCombo(ValoriFissi lista)
{
    using V = ValoriFissi;
    switch (lista) {
    case V::IdoneitaLavoroNotturno: return daDescrizioni(core::GetDescrizioneIdoLvn);
    case V::AuditConsumo: return daDescrizioni(core::GetDescrizioneFrqCon);
    case V::AuditBevandeGiorno: return daDescrizioni(core::GetDescrizioneFrqGio);
    case V::AuditFrequenza: return daDescrizioni(core::GetDescrizioneFrqSei);
    case V::AuditUltimoAnno: return daDescrizioni(core::GetDescrizioneFatMal);
    case V::AuditSegnoClinico: return daDescrizioni(core::GetDescrizioneSegnoClinico);
    case V::AuditGammaGT: return daDescrizioni(core::GetDescrizioneLivGam);
    case V::TipoAccertamentoDroghe: return daDescrizioni(core::GetDescrizioneTipoAccertamentoDroghe);
    case V::Riflessi: return daDescrizioni(core::GetDescrizioneRiflessoPupillare);
    case V::Romberg: return daDescrizioni(core::GetDescrizioneRomberg);
    case V::Linguaggio: return daDescrizioni(core::GetDescrizioneLinguaggio);
    case V::ProvaIndiceNaso: return daDescrizioni(core::GetDescrizioneProvaIndiceNaso);
    case V::Marcia: return daDescrizioni(core::GetDescrizioneMarcia);
    case V::Acrotremori: return daDescrizioni(core::GetDescrizioneAcrometria);
    case V::OrientamentoSpazioTempo: return daDescrizioni(core::GetDescrizioneOrientamentoSpazioTempo);
    case V::Sensorio: return daDescrizioni(core::GetDescrizioneSensorio);
    case V::SiNo: return daDescrizioni(core::GetDescrizioneTriStato);
    case V::DisturbiNasali: return daDescrizioni(core::GetDescrizioneDisturbiNasali);
    case V::EsitoLaboratorio: return daDescrizioni(core::GetDescrizioneEsitoDrogheAllegato3B);
    case V::RisultatoAudiometriaRsm: return daDescrizioni(core::GetDescrizioneRisultatoAudiometriaRsm);
    case V::LatoNormopatologia: return daDescrizioni(core::GetDescrizioneLatoNormopatologia);
    case V::Donatore: {
        // No leading empty item: the empty text is the third, code 2.
        QStringList testi = daDescrizioni(core::GetDescrizioneTriStato);
        // With the texts empty, "Sì", "No" this gives "No" as 0, "Sì" as 1 and empty as 2. value()
        // yields an empty string if an index is missing.
        return {testi.value(2), testi.value(1), QString()};
    }
    }
    // Reached only by a value outside the enumeration, which gives an empty list and so an empty
    // combo.
    return {};
}

void RiempiComboValoriFissi(QComboBox *combo, ValoriFissi lista)
{
    combo->clear();
    const QStringList testi = ValoriFissiCombo(lista);
    for (int codice = 0; codice < testi.size(); ++codice)
        combo->addItem(testi.at(codice), codice);
    // Has to come after the filling, because Qt selects the first item added to an empty combo.
    combo->setCurrentIndex(-1);
}

} // namespace vorkan::forms
