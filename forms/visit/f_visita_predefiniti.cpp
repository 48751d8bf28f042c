// The buttons that fill a field of the visit window without typing: the pick lists of the
// practice's standard sentences, fixed values, today's date, whole questionnaires set to
// "No", and the three help texts.

#include "core/base/interruttori.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/ui/aiutiinput.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/ml_dtedit.h"
#include "core/ui/selezionaluoghi.h"
#include "core/ui/selezionatabelle.h"
#include "forms/visit/f_visita.h"
#include "forms/visit/pagine/paginavisitamedica.h"
#include "forms/visit/pagine/sezioneanamnesipersonale.h"
#include "forms/visit/f_visita_costruzione.h"
#include "forms/visit/vocetabellavisita.h"
#include "records/widgets/selezionarecord.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>

namespace vorkan::forms {

using namespace costruzionevisita;

namespace {

enum class ListaScelta : quint8 {
    AnamnesiFamiliare, AnamnesiPatologica, EsamiIntegrativi, // the text-mode lists
    UlterioriMotivazioni, NoteQDN, Farmaci, DiagnosiAudiometria, Risultato, RisultatoAudiometria,
    RisultatoSpirometria, Nazione,
};

struct ElencoCampo {
    const char16_t *pulsante;
    ListaScelta lista;
    const char16_t *titolo;
    const char16_t *campo;
    QWidget *Ui_F_Visita::*pagina;
};
using L = ListaScelta;
using U = Ui_F_Visita;
const ElencoCampo ElenchiCampi[] = {
    {u"SB_DefMsgAnamFam", L::AnamnesiFamiliare, u"Anamnesi familiare", u"MLM_AnaFam", &U::TS_AnaPat_AnaFam},
    {u"SB_DefMsgAnamPat", L::AnamnesiPatologica, u"Anamnesi patologica", u"MLM_AnaPat", &U::TS_AnaPat_AnaFam},
    {u"SB_EsaIntRic", L::EsamiIntegrativi, u"Esami Integrativi", u"M_EsaIntRic", &U::TS_VisMedGenerale},
    {u"SB_AltroMotivoVisita", L::UlterioriMotivazioni, u"Ulteriore Motivazione", u"MLE_AltroMotivoVisita",
     &U::TS_DatiVisita},
    {u"SB_DefNoteQDN", L::NoteQDN, u"Note", u"MLE_NoteQDN", &U::TS_QuestDistNasali},
    {u"SB_Farmaci", L::Farmaci, u"Farmaci", u"MLM_Farmaci", &U::TS_VisAnamnesiPersonale},
    {u"SB_SelDiagAudio", L::DiagnosiAudiometria, u"Diagnosi Audiometria", u"MLM_AudioDiagnosi", &U::TS_Audiometria},
    {u"SB_SelRisultato", L::Risultato, u"", u"MLE_ValoreRisultati", &U::TS_DatiVisita},
    {u"SB_SelAudRis", L::RisultatoAudiometria, u"", u"MLE_ValoreRisultati", &U::TS_DatiVisita},
    {u"SB_SelSpiroRis", L::RisultatoSpirometria, u"", u"MLE_ValoreRisultati", &U::TS_DatiVisita},
    {u"SB_NazioneTrasferta", L::Nazione, u"Seleziona Nazione", u"MLE_NazioneTrasferta", &U::TS_VisMedGenerale},
};

// The buttons writing a fixed value into their field.
struct ValoreCampo {
    const char16_t *pulsante;
    const char16_t *campo;
    const char16_t *valore;
    QWidget *Ui_F_Visita::*pagina;
};
const ValoreCampo ValoriCampi[] = {
    {u"SB_DefFarmaciSettPrec", u"MLM_FarmaciSettPrec", u"Nessuno", &U::TS_VisMed_Droghe},
    {u"SB_Dichiarazioni", u"MLM_Dichiarazioni", u"Nessuna", &U::TS_VisMed_Droghe},
    {u"SB_NoteTrasfertaDefault", u"MLM_NoteTrasferta",
     u"non riferisce patologie degne di nota nè durante nè al rientro dalla stessa", &U::TS_VisMedGenerale},
    {u"SB_DefQtUrina", u"MLE_QtUrina", u"60", &U::TS_TestDroghe},
};

constexpr const char16_t *AiutoAutonomia[] = {
    u"Insufficiente: disabile che per effettuare un'evacuazione",
    u"               rapida deve essere trasportato/accompagnato",
    u"               (ad esempio disabile motorio su carrozella,",
    u"               non vedente, non udente, con  grave deficit",
    u"               intellettivo);",
    u"Sufficiente:   disabile che in caso di  avacuazione rapida ",
    u"               necessita  soltanto di  un  monitoraggio al ",
    u"               fine di rilevare  tempestivamente  le even- ",
    u"               tuali  difficoltà  che  possono imporre un'",
    u"               assistenza (ad esempio disabile con deambu-",
    u"               lazione assistita o claudicante, ipovedente",
    u"               o ipoudente, con lieve deficit intellettivo);",
    u"Buono:         disabile  che, in  genere, non necessita di",
    u"               aiuto per effettuare un'evacuazione rapida",
    u"               (disabili non motori e non percettivi).",
};
constexpr const char16_t *AiutoMerluzzi[] = {
    u"Merluzzi Klockhoff 1979",
    u"================================",
    u"",
    u"0 = Normoacusia",
    u"1 = Ipoacusia da rumore di primo grado",
    u"2 = Ipoacusia da rumore di secondo grado",
    u"3 = Ipoacusia da rumore di terzo grado",
    u"4 = Ipoacusia da rumore di quarto grado",
    u"5 = Ipoacusia da rumore di quinto grado",
    u"6 = Danno uditivo da rumore più altra causa",
    u"7 = Danno uditivo non da rumore",
    u"", // the text ends with a line break
};
constexpr const char16_t *AiutoUnitaAlcoliche[] = {
    u"1 bicchiere da casa di vino: 150 ml (12% gradi) =  1,5 unità",
    u"1 bicchiere di Martini:       80 ml (16% gradi) =  1,0 unità",
    u"1 birra piccola:             200 ml ( 5% gradi) =  0,8 unità",
    u"1 bicchiere da bar di vino:  100 ml (12% gradi) =  1,0 unità",
    u"1 lattina di birra:          330 ml ( 5% gradi) =  1,3 unità",
    u"1 bicchierino di amaro:       40 ml (30% gradi) =  1,0 unità",
    u"1 bicchierino di super alc.:  40 ml (40% gradi) =  1,3 unità",
    u"1 bottiglia di vino:         750 ml (12% gradi) =  7,5 unità",
    u"1 bottiglia di amaro:        700 ml (30% gradi) = 17,0 unità",
    u"1 bottiglia di super alc.:   700 ml (40% gradi) = 22,0 unità",
    u"",
    u"",
    u"Livelli di Rischio",
    u"",
    u"    0 unità alc. / settimana = Sicurezza",
    u" 0-14 unità alc. / settimana = Rischio Basso",
    u"15-21 unità alc. / settimana = Rischio Medio",
    u"  >22 unità alc. / settimana = Rischio Elevato / Danno",
};

template<size_t N> QString TestoAiuto(const char16_t *const (&righe)[N])
{
    QStringList l;
    for (const char16_t *r : righe)
        l << QString::fromUtf16(r);
    return l.join(u"\r\n"_qs);
}

QString TestoControllo(const QWidget *w)
{
    if (auto *e = qobject_cast<const QLineEdit *>(w))
        return e->text();
    if (auto *m = qobject_cast<const QPlainTextEdit *>(w))
        return m->toPlainText();
    return {};
}

void ScriviControllo(QWidget *w, const QString &testo)
{
    if (auto *e = qobject_cast<QLineEdit *>(w))
        e->setText(testo);
    else if (auto *m = qobject_cast<QPlainTextEdit *>(w))
        m->setPlainText(testo);
}

} // namespace

void TF_Visita::collegaPredefiniti()
{
    for (const ElencoCampo &e : ElenchiCampi) {
        QToolButton *b = pulsanteAccanto(ui.*e.pagina, QString::fromUtf16(e.campo), QString::fromUtf16(e.pulsante), false);
        connect(b, &QToolButton::clicked, this, [this, b] { SB_SelezionaElencoClick(b); });
    }
    for (const ValoreCampo &v : ValoriCampi) {
        QToolButton *b = pulsanteAccanto(ui.*v.pagina, QString::fromUtf16(v.campo), QString::fromUtf16(v.pulsante), false);
        connect(b, &QToolButton::clicked, this, [this, b] { SB_ValoreFissoClick(b); });
    }

    const SezioneAnamnesiPersonale *anamnesi = ui.VisitaMedica->AnamnesiPersonale();
    connect(anamnesi, &SezioneAnamnesiPersonale::AiutoAutonomia, this, &TF_Visita::SB_HelpAutonomiaClick);
    connect(anamnesi, &SezioneAnamnesiPersonale::AiutoUnitaAlcoliche, this, &TF_Visita::SB_HelpUnitaAlcolicheClick);
}

// ---------------------------------------------------------------- pick lists

void TF_Visita::SB_SelezionaElencoClick(QToolButton *pulsante)
{
    const ElencoCampo *e = nullptr;
    for (const ElencoCampo &r : ElenchiCampi)
        if (pulsante->objectName() == QString::fromUtf16(r.pulsante))
            e = &r;
    if (!e)
        return;
    QWidget *campo = findChild<QWidget *>(QString::fromUtf16(e->campo));
    if (!campo)
        return;
    const QString titolo = QString::fromUtf16(e->titolo);
    const bool modoTesto = e->lista <= L::EsamiIntegrativi;
    quint8 tipoTesto = modoTesto && !TestoControllo(campo).isEmpty() ? 2 : 0;
    // The lists build their text from nothing; the window places it.
    QString testo;
    core::EsitoDialogo esito = core::EsitoDialogo::Annullato;
    switch (e->lista) {
    case L::AnamnesiFamiliare: esito = core::SelezionaAnamnesiFamiliare(titolo, testo, tipoTesto); break;
    case L::AnamnesiPatologica: esito = core::SelezionaAnamnesiPatologica(titolo, testo, tipoTesto); break;
    case L::EsamiIntegrativi: esito = core::SelezionaEsamiIntegrativi(titolo, testo, tipoTesto); break;
    case L::UlterioriMotivazioni: esito = core::SelezionaUlterioriMotivazioni(titolo, testo); break;
    case L::NoteQDN: esito = core::SelezionaNoteQDN(titolo, testo); break;
    case L::Farmaci: esito = core::SelezionaFarmaci(titolo, testo); break;
    case L::DiagnosiAudiometria: esito = core::SelezionaDiagnosiAudiometria(titolo, testo); break;
    case L::Risultato: esito = core::SelezionaRisultato(titolo, testo); break;
    case L::RisultatoAudiometria: esito = core::SelezionaRisultatoAudiometria(testo); break;
    case L::RisultatoSpirometria: esito = core::SelezionaRisultatoSpirometria(testo); break;
    case L::Nazione: {
        QString cittadinanza;
        esito = core::SelezionaNazione(titolo, QString(), testo, cittadinanza);
        testo = testo.toUpper();
        break;
    }
    }
    if (esito != core::EsitoDialogo::Confermato)
        return;
    if (modoTesto) {
        if (auto *memo = qobject_cast<QPlainTextEdit *>(campo))
            AggiungiTestoMemo(memo, testo, tipoTesto);
    } else {
        ScriviControllo(campo, testo);
    }
}

// ---------------------------------------------------------------- fixed values

void TF_Visita::SB_ValoreFissoClick(QToolButton *pulsante)
{
    for (const ValoreCampo &v : ValoriCampi)
        if (pulsante->objectName() == QString::fromUtf16(v.pulsante))
            ScriviControllo(findChild<QWidget *>(QString::fromUtf16(v.campo)), QString::fromUtf16(v.valore));
}

// ---------------------------------------------------------------- help texts

void TF_Visita::SB_HelpAutonomiaClick()
{
    core::MostraMessaggio(u"Maggiori informazioni su AUTONOMIA."_qs, {core::mbOk}, core::TipoMessaggio::Informazioni,
                          TestoAiuto(AiutoAutonomia), true);
}

void TF_Visita::SB_HelpMerluzziClick()
{
    core::MostraMessaggio(u"Maggiori informazioni su MERLUZZI."_qs, {core::mbOk}, core::TipoMessaggio::Informazioni,
                          TestoAiuto(AiutoMerluzzi), true);
}

void TF_Visita::SB_HelpUnitaAlcolicheClick()
{
    core::MostraMessaggio(u"Maggiori informazioni su UNITA' ALCOLICHE."_qs, {core::mbOk},
                          core::TipoMessaggio::Informazioni, TestoAiuto(AiutoUnitaAlcoliche), true);
}

} // namespace vorkan::forms
