/*
 * Lays out the objective-exam section and turns ticked conditions and chosen sides into lines of
 * the body-system memos. The constructor creates the controls; Prepara then stores the window's
 * callbacks and connects the signals, so a condition has no effect on a memo before it has run. A
 * box click or a side change goes through aggiornaMemo, which rewrites the text with
 * RigheMemoApparato and has Controlla recolour the memos. The side lists also share m_righeLati,
 * which remembers the line to take out at the next change.
 */
#include "forms/visit/pagine/sezioneesameobiettivo.h"

#include "core/codes/tabelle.h"
#include "core/codes/tipitabella.h"
#include "core/ui/aiutiinput.h"
#include "core/ui/ml_controlli.h"
#include "forms/registry/combotabella.h"
#include "forms/visit/f_visita_costruzione.h"
#include "forms/visit/fr_normopatologie.h"
#include "forms/visit/valorifissicombo.h"
#include "forms/visit/vocetabellavisita.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QToolButton>

namespace vorkan::forms {

using namespace costruzionevisita;

namespace {

// The memo's lines, each without its line end; the line end the memo uses.
QStringList RigheTesto(const QString &testo, QString &fineRiga)
{
    // A single \r\n anywhere makes it the line end of the whole memo. Splitting at \n and chopping
    // the \r afterwards also copes with text that mixes both.
    fineRiga = testo.contains(u"\r\n"_qs) ? u"\r\n"_qs : u"\n"_qs;
    QStringList righe = testo.split(u'\n');
    for (QString &r : righe)
        if (r.endsWith(u'\r'))
            r.chop(1);
    return righe;
}

// The side lists write into the osteo-muscular memo, whatever their body system.
int GruppoOsteoMuscolare()
{
    // The group is found by its memo's name, so the order of the groups may change; -1 means that
    // no group has that memo.
    const auto gruppi = GruppiNormopatologie();
    for (int g = 0; g < int(gruppi.size()); ++g)
        if (std::u16string_view(gruppi[g].memo) == u"MLM_OsteoMuscolare")
            return g;
    return -1;
}

} // namespace

// Lines are compared trimmed, so an indented copy still matches. With testo "A\n\nB", togli "A"
// and aggiungi "C" the result is "B\nC". An empty togli removes only blank lines, and an empty
// aggiungi appends nothing.
QString RigheMemoApparato(const QString &testo, const QString &togli, const QString &aggiungi)
{
    QString fineRiga;
    QStringList righe = RigheTesto(testo, fineRiga);
    const QString vecchia = togli.trimmed();
    const QString nuova = aggiungi.trimmed();
    QStringList risultato;
    bool presente = false;
    for (const QString &r : std::as_const(righe)) {
        const QString t = r.trimmed();
        // When the old and the new line are equal, t != nuova keeps the line where it stands;
        // without it the line would be dropped here and appended again at the end.
        if (t.isEmpty() || (!vecchia.isEmpty() && t == vecchia && t != nuova))
            continue;
        // A line already in the memo keeps its place and suppresses the append below.
        presente = presente || (!nuova.isEmpty() && t == nuova);
        risultato << r;
    }
    if (!nuova.isEmpty() && !presente)
        risultato << nuova;
    return risultato.join(fineRiga);
}

SezioneEsameObiettivo::SezioneEsameObiettivo(QWidget *parent)
    : SezioneCampi(parent)
{
    auto *v = new QVBoxLayout(this);
    auto *g = new QGridLayout;
    v->addLayout(g);
    MLCB_CondizioniGenerali = Crea<core::TML_ComboBox>(this, u"MLCB_CondizioniGenerali"_qs);
    SB_AddCondGen = PulsanteNuovaVoce(this, u"SB_AddCondGen"_qs);
    Riga(g, Etichetta(this, u"L_CondizioniGenerali"_qs, u"Condizioni generali"_qs), MLCB_CondizioniGenerali,
         SB_AddCondGen);
    MLCB_StrutturaScheletrica = Crea<core::TML_ComboBox>(this, u"MLCB_StrutturaScheletrica"_qs);
    SB_AddStrSch = PulsanteNuovaVoce(this, u"SB_AddStrSch"_qs);
    Riga(g, Etichetta(this, u"L_StrutturaScheletrica"_qs, u"Struttura scheletrica"_qs), MLCB_StrutturaScheletrica,
         SB_AddStrSch);
    g->setColumnStretch(1, 1);
    auto *caselle = new QHBoxLayout;
    const auto casella = [&](const char16_t *nome, const QString &testo) {
        auto *b = new core::TML_CheckBox(testo, this);
        b->setObjectName(QString::fromUtf16(nome));
        caselle->addWidget(b);
        return b;
    };
    MLChB_InvariatoRispettoPrecedente = casella(u"MLChB_InvariatoRispettoPrecedente",
                                                u"Invariato rispetto precedente"_qs);
    MLChB_NullaDaSegnalare = casella(u"MLChB_NullaDaSegnalare", u"Nulla da segnalare al controllo odierno"_qs);
    MLChB_ControlliPressoriMedicoCurante = casella(u"MLChB_ControlliPressoriMedicoCurante",
                                                   u"Controlli pressori dal Medico curante"_qs);
    caselle->addStretch();
    v->addLayout(caselle);
    FR_Normopatologie = new TFR_Normopatologie(this);
    v->addWidget(FR_Normopatologie, 1);
    RaccogliCampi();
}

// A second call would connect the lambdas again, and one click would then emit Modificata twice.
// Index i has to mean the same condition in CondizioniNormopatologie and in FR_Normopatologie,
// since the memo is taken from the group of entry i.
void SezioneEsameObiettivo::Prepara(Contesto contesto)
{
    m_contesto = std::move(contesto);
    const auto condizioni = CondizioniNormopatologie();
    for (int i = 0; i < int(condizioni.size()); ++i) {
        QWidget *w = FR_Normopatologie->Condizione(i);
        core::TML_Memo *memo = FR_Normopatologie->Memo(condizioni[i].gruppo);
        if (auto *lista = qobject_cast<QComboBox *>(w)) {
            // Filled before the signals are connected, so that the filling does not reach
            // latoCambiato.
            RiempiComboValoriFissi(lista, ValoriFissi::LatoNormopatologia);
            // currentTextChanged also fires when code sets the value, which keeps m_righeLati
            // current while a visit is shown. activated fires only for the user's choice, so
            // showing a visit does not report a change.
            connect(lista, &QComboBox::currentTextChanged, this, [this, lista] { latoCambiato(lista); });
            connect(lista, &QComboBox::activated, this, &SezioneEsameObiettivo::Modificata);
        } else if (auto *b = qobject_cast<QCheckBox *>(w)) {
            // The box's hint is its line in the memo.
            connect(b, &QCheckBox::clicked, this, [this, b, memo] {
                // Ticking passes the hint as the new line, unticking passes it as the old one.
                // clicked is not emitted by setChecked, so a box set by code leaves the memo
                // alone.
                if (b->isChecked())
                    aggiornaMemo(memo, b->toolTip(), QString());
                else
                    aggiornaMemo(memo, QString(), b->toolTip());
                emit Modificata();
            });
        }
    }
    for (int g = 0; g < int(GruppiNormopatologie().size()); ++g)
        connect(FR_Normopatologie->Memo(g), &core::TML_Memo::Uscita, this, &SezioneEsameObiettivo::Controlla);
    for (core::TML_CheckBox *b :
         {MLChB_InvariatoRispettoPrecedente, MLChB_NullaDaSegnalare, MLChB_ControlliPressoriMedicoCurante})
        connect(b, &QCheckBox::clicked, this, [this] {
            if (m_contesto.visitaMedica())
                Controlla();
            emit Modificata();
        });
    for (core::TML_ComboBox *c : {MLCB_CondizioniGenerali, MLCB_StrutturaScheletrica})
        connect(c, &QComboBox::activated, this, &SezioneEsameObiettivo::Modificata);
    // The database is asked for through the lambda and not stored here; without a database
    // callback the answer is null.
    CollegaVociCombo(this,
                     {{SB_AddCondGen, core::TipoTabella::CondizioniGenerali, MLCB_CondizioniGenerali},
                      {SB_AddStrSch, core::TipoTabella::StrutturaScheletrica, MLCB_StrutturaScheletrica}},
                     [this] { return m_contesto.database ? m_contesto.database() : nullptr; });
}

QList<int> SezioneEsameObiettivo::TipiTabella()
{
    return {int(core::TipoTabella::CondizioniGenerali), int(core::TipoTabella::StrutturaScheletrica)};
}

void SezioneEsameObiettivo::RiempiTabelle(const core::TRL_Tabelle &voci)
{
    RiempiCombiDaTabelle({{MLCB_CondizioniGenerali, int(core::TipoTabella::CondizioniGenerali)},
                          {MLCB_StrutturaScheletrica, int(core::TipoTabella::StrutturaScheletrica)}},
                         voci);
}

void SezioneEsameObiettivo::SenzaTabulazione() { MLCB_StrutturaScheletrica->setFocusPolicy(Qt::ClickFocus); }

void SezioneEsameObiettivo::MostraNuoveVoci(bool visibili)
{
    SB_AddCondGen->setVisible(visibili);
    SB_AddStrSch->setVisible(visibili);
}

void SezioneEsameObiettivo::MostraEsamiPeriodici(bool visibili)
{
    for (core::TML_CheckBox *b :
         {MLChB_InvariatoRispettoPrecedente, MLChB_NullaDaSegnalare, MLChB_ControlliPressoriMedicoCurante})
        b->setVisible(visibili);
}

// setChecked emits no clicked, so these answers raise neither Modificata nor a check of the memos.
void SezioneEsameObiettivo::RisposteUsuali()
{
    MLChB_InvariatoRispettoPrecedente->setChecked(true);
    MLChB_NullaDaSegnalare->setChecked(true);
    MLChB_ControlliPressoriMedicoCurante->setChecked(false);
}

// The codes are looked up among the entries in the lists, so RiempiTabelle has to come first.
// Setting the index by code does not emit activated, hence no Modificata.
void SezioneEsameObiettivo::ImpostaPredefiniti(int condizioniGenerali, int strutturaScheletrica)
{
    MLCB_CondizioniGenerali->setCurrentIndex(core::CercaOggettoCombo(MLCB_CondizioniGenerali, condizioniGenerali));
    MLCB_StrutturaScheletrica->setCurrentIndex(
        core::CercaOggettoCombo(MLCB_StrutturaScheletrica, strutturaScheletrica));
}

// The cast relies on the constructor's QVBoxLayout. The measures take position 0 first, which
// makes 1 the place right below them.
void SezioneEsameObiettivo::MettiMisureInAlto(QWidget *misure, bool normopatologieSubito)
{
    auto *v = static_cast<QBoxLayout *>(layout());
    SpostaInLayout(misure, v, 0);
    if (normopatologieSubito)
        SpostaInLayout(FR_Normopatologie, v, 1, 1);
}

// Without a repertoNormale callback each memo is compared with an empty finding.
void SezioneEsameObiettivo::Controlla()
{
    for (int g = 0; g < int(GruppiNormopatologie().size()); ++g)
        ColoraReperto(FR_Normopatologie->Memo(g), m_contesto.repertoNormale ? m_contesto.repertoNormale(g) : QString());
}

// Takes the new line before the old one, the reverse of RigheMemoApparato. Nothing happens without
// a memo, without the visitaMedica callback or when the visit is not a medical one.
void SezioneEsameObiettivo::aggiornaMemo(core::TML_Memo *memo, const QString &nuova, const QString &vecchia)
{
    if (!memo || !m_contesto.visitaMedica || !m_contesto.visitaMedica())
        return;
    const QString prima = memo->toPlainText();
    const QString dopo = RigheMemoApparato(prima, vecchia, nuova);
    // setPlainText resets the cursor and the undo history, so an unchanged text is not written
    // back.
    if (dopo != prima)
        memo->setPlainText(dopo);
    Controlla();
}

// The line is the list's hint, a space and the chosen side. With the hint "Scoliosi", going from
// "destra" to "sinistra" removes "Scoliosi destra" and appends "Scoliosi sinistra"; the empty
// choice only removes.
void SezioneEsameObiettivo::latoCambiato(QComboBox *lista)
{
    const QString testo = lista->currentText();
    const QString nuova = testo.isEmpty() ? QString() : lista->toolTip() + u' ' + testo;
    const QString vecchia = m_righeLati.value(lista);
    // Recorded even while the visit is loading, when the memo is left alone: the user's first
    // change must know which line to replace.
    m_righeLati.insert(lista, nuova);
    if (!m_contesto.inCaricamento || !m_contesto.inCaricamento())
        aggiornaMemo(FR_Normopatologie->Memo(GruppoOsteoMuscolare()), nuova, vecchia);
}

} // namespace vorkan::forms
