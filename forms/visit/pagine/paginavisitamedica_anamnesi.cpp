// The medical visit's copies into the pathological history: the intercurrent history and the
// chronic-condition checklist's text.

#include "core/base/interruttori.h"
#include "core/base/notificatore.h"
#include "forms/visit/f_gesvispatologie.h"
#include "forms/visit/listevisita.h"
#include "forms/visit/pagine/paginavisitamedica.h"
#include "forms/visit/pagine/sezioneanamnesipatologica.h"
#include "forms/visit/pagine/sezionedatigeneralivisitamedica.h"
#include "forms/visit/testorighe.h"

namespace vorkan::forms {

// Connects what two page sections ask for to the text of the pathological history, which both copy
// operations read, extend and set again as a whole. The general data section can ask for its
// intercurrent history to be added under a heading with the visit's date. Both sections can open
// the condition checklist, but the text it returns is kept only when the pathological history
// asked, because that connection passes true for copia. The dialog is reached through
// m_finestraPatologie, so that function must be set before a checklist request arrives.
void PaginaVisitaMedica::collegaAnamnesi()
{
    m_finestraPatologie = [this](records::TR_Vis_Normopatologia &record, bool copia, QString &testo) {
        return ApriGesVisPatologie(record, copia, testo, window());
    };
    connect(m_datiGenerali, &SezioneDatiGeneraliVisitaMedica::CopiaAnamnesiRichiesta, this,
            &PaginaVisitaMedica::copiaAnamnesiIntercorrente);
    connect(m_anamnesiPatologica, &SezioneAnamnesiPatologica::PatologieRichieste, this,
            [this] { apriCheckListPatologie(true); });
    connect(m_datiGenerali, &SezioneDatiGeneraliVisitaMedica::PatologieRichieste, this,
            [this] { apriCheckListPatologie(false); });
}

void PaginaVisitaMedica::copiaAnamnesiIntercorrente()
{
    // The date function may be unset, and an invalid date gives an empty quando: the copy still
    // goes ahead, with a heading that carries no date.
    const QDate dataVisita = m_dataVisita ? m_dataVisita() : QDate();
    const QString quando = dataVisita.isValid() ? dataVisita.toString(u"dd/MM/yyyy"_qs) : QString();
    const QString anamnesi = m_datiGenerali->AnamnesiIntercorrente();
    QStringList righe{QString()};
    if (core::IsClienteVarnetti()) {
        righe << u" Visita medica del "_qs + quando + u" : "_qs + anamnesi;
    } else {
        // Here the added rows are six: an empty one, 24 equals signs, " Visita medica del
        // 05/03/2024" for a visit on that day, the signs again, an empty one and the text. The
        // other branch adds two, with heading and text on the same row.
        const QString separatore(24, u'=');
        righe << separatore << u" Visita medica del "_qs + quando << separatore << QString() << anamnesi;
    }
    m_anamnesiPatologica->ImpostaAnamnesi(ConRigheAggiunte(m_anamnesiPatologica->Anamnesi(), righe));
    core::MostraMessaggio(u"Copia dei dati ultimata."_qs, {core::mbOk}, core::TipoMessaggio::Informazioni);
}

void PaginaVisitaMedica::apriCheckListPatologie(bool copia)
{
    records::TR_Vis_Normopatologia *record = m_liste ? m_liste->Normopatologia() : nullptr;
    if (!record)
        return;
    QString testo;
    // The dialog call stands first so that it opens even when copia is false; the later tests only
    // decide whether its text is used.
    if (!m_finestraPatologie(*record, copia, testo) || !copia || testo.isEmpty())
        return;
    const QString attuale = m_anamnesiPatologica->Anamnesi();
    // The line break goes in only between two texts, so an empty history doesn't start with a
    // blank line.
    m_anamnesiPatologica->ImpostaAnamnesi(attuale.isEmpty() ? testo : attuale + u'\n' + testo);
}

} // namespace vorkan::forms
