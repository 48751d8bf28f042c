/*
 * Builds a questionnaire page from the record's own field table, then adds what the table does not
 * describe: a button that sets the listed answers to No, a digits-only key filter on the integer
 * fields, and two helpers beside the notes. The base class is constructed first, so the
 * constructor body can look the controls up by name. The database arrives later, through
 * ImpostaDatabase.
 */
#include "forms/visit/pagine/paginadisturbinasali.h"

#include "core/ui/aiutiinput.h"
#include "core/ui/ml_controlli.h"
#include "forms/visit/f_visita_costruzione.h"
#include "forms/visit/sceltevisita.h"
#include "forms/visit/vocetabellavisita.h"
#include "records/exams/vis_dis_nasali.h"

#include <QToolButton>

namespace vorkan::forms {

using namespace costruzionevisita;

PaginaDisturbiNasali::PaginaDisturbiNasali(QWidget *parent)
    : PaginaCampi(parent, u"TS_QuestDistNasali"_qs, GruppoCampi::DisNasali,
                  CampiDellaTabella<records::TR_Vis_Dis_Nasali>())
{
    // Beside the last question, before the years in the Tab order.
    auto *ultima = Campo<QWidget>(u"MLCB_SenFormicolii"_qs);
    SB_SetDefQuestDistNasali = core::CreaPulsanteRapido(this, u"SB_SetDefQuestDistNasali"_qs, u"Tutti No"_qs);
    AccantoA(ultima, SB_SetDefQuestDistNasali);
    AccantoA(SB_SetDefQuestDistNasali,
             Etichetta(this, u"L_SetDefQuestDistNasali"_qs, u"Imposta tutte le risposte a No"_qs));
    // Qt's Tab order follows creation, and this button is created after the base's fields; without
    // this call it would not follow the last question.
    QWidget::setTabOrder(ultima, SB_SetDefQuestDistNasali);
    connect(SB_SetDefQuestDistNasali, &QToolButton::clicked, this, &PaginaDisturbiNasali::TuttiNo);
    // The years of the operations and traumas take digits only.
    for (const CampoPagina &campo : Campi())
        if (campo.regola == RegolaCampo::Intero)
            core::ApplicaFiltroTasti(Campo<QWidget>(campo.controlli.value(0)), core::FiltroTasti::NumeroIntero);
    auto *note = Campo<QWidget>(u"MLE_NoteQDN"_qs);
    // The database is read by a lambda at the moment of use, because m_db is still null while the
    // constructor runs.
    SpeedButton3 = PulsanteVoceAccanto(note, u"SpeedButton3"_qs, core::TipoTabella::NoteQDN, ModoVoce::Sostituisci,
                                       [this] { return m_db; });
    CollegaElenco(PulsanteAccantoCampo(note, u"SB_DefNoteQDN"_qs), ElencoVisita::NoteQDN, u"Note"_qs, note);
}

// Fields without a list yield null and are skipped, so the list is dereferenced only where there
// is one. The entry is searched by its code, not by its position in the combo.
void PaginaDisturbiNasali::TuttiNo()
{
    // "No" is the code 2 of the yes/no list and 3 of the disorders' list.
    for (const CampoPagina &campo : Campi())
        if (auto *c = campo.lista ? Campo<QComboBox>(campo.controlli.value(0)) : nullptr)
            c->setCurrentIndex(core::CercaOggettoCombo(c, *campo.lista == ValoriFissi::SiNo ? 2 : 3));
}

} // namespace vorkan::forms
