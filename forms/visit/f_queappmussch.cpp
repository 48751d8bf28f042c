/*
 * Lets the user fill the musculoskeletal questionnaire of one record through groups of check
 * boxes. The groups are not written out by hand: the constructor, the loading and the saving go
 * through the same rows of Qms::Campi(), and the boxes are found again by object name, so the
 * names in that table tie the screen to the record. ApriQuestionarioMuscoloScheletrico sets the
 * record, loads it, runs the dialog and writes back only after acceptance. CtrlQMS keeps a group
 * to one answer at most.
 */
#include "forms/visit/f_queappmussch.h"

#include "core/ui/ml_controlli.h"
#include "records/exams/vis_quemussch.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <vector>

namespace vorkan::forms {

namespace {

using Qms = records::TR_Vis_QueMusSch;
using CampoQms = records::CampoModulo<Qms>;
using records::VideoCampo;

// The answers' rows of the table: a row of boxes each, laid out by region (a new one at
// each first question) and question (the row's place).
std::vector<const CampoQms *> RisposteQms()
{
    // The pointers refer to the elements of Campi() itself, not to copies, so they hold only as
    // long as that table does.
    std::vector<const CampoQms *> risposte;
    for (const CampoQms &c : Qms::Campi())
        if (c.controllo.tipo == VideoCampo::Scelta || c.controllo.tipo == VideoCampo::SceltaOZero)
            risposte.push_back(&c);
    return risposte;
}

// Returns a reference, so the same call reads and writes the answer. std::get throws when the
// column's member is not an int, so an answer row must be bound to one.
int &ValoreQms(Qms &r, const CampoQms &c) { return r.*std::get<int Qms::*>(c.colonna.membro); }

// A box's caption by the end of its name.
QString DidascaliaQms(const QString &nome)
{
    // Takes the part from the last underscore on: a name ending in _SIDX gives "Sì Dx". An ending
    // not listed below falls through to the caption for both sides.
    const QString suffisso = nome.mid(nome.lastIndexOf(u'_'));
    if (suffisso == u"_NO")
        return u"No"_qs;
    if (suffisso == u"_SI")
        return u"Sì"_qs;
    if (suffisso == u"_SIDX")
        return u"Sì Dx"_qs;
    if (suffisso == u"_SISX")
        return u"Sì Sx"_qs;
    return u"Sì Entrambe"_qs;
}

// The stem of a region's label: its boxes' names past "MLChB_" and before the question.
QString RadiceQms(const CampoQms &c)
{
    // The 6 skips the length of "MLChB_". A first box named MLChB_Collo12Mesi_NO, for instance,
    // would give "Collo" and the label name L_Collo.
    const QString nome = QString::fromUtf16(c.controllo.caselle[0]).mid(6);
    return nome.left(nome.indexOf(u"12Mesi"));
}

} // namespace

// Builds the grid from the answer rows: regions go down, the three questions across. The boxes get
// their object names here, and the other methods find them by those names with findChild, which
// also searches nested widgets.
TF_QueAppMusSch::TF_QueAppMusSch(QWidget *parent)
    : TF_ModuloVisita(parent, u"Questionario Apparato Muscolo Scheletrico"_qs, true)
    , SB_QueMusSch_TuttiNo(core::CreaPulsanteRapido(this, u"SB_QueMusSch_TuttiNo"_qs, u"NO"_qs))
    , MLM_Conclusioni(core::CreaControllo<core::TML_Memo>(this, u"MLM_Conclusioni"_qs))
{
    SB_QueMusSch_TuttiNo->setToolTip(u"Valori di Default (tutti NO)"_qs);
    connect(SB_QueMusSch_TuttiNo, &QToolButton::clicked, this, &TF_QueAppMusSch::SB_QueMusSch_TuttiNoClick);
    connect(PSB_Stampa, &QPushButton::clicked, this, &TF_QueAppMusSch::PSB_StampaClick);

    auto *contenuto = new QWidget;
    auto *griglia = new QGridLayout(contenuto);
    const QString titoli[] = {
        u"Nel corso degli ultimi 12 mesi hai mai avuto disturbi (fastidio, indolenzimento o dolore) a livello delle "
        u"seguenti regioni del corpo:"_qs,
        u"Durante gli ultimi 12 mesi, i tuoi disturbi muscolo scheletrici ti hanno mai impedito di svolgere le tue "
        u"normali attività sia a casa che fuori?"_qs,
        u"Questi disturbi si sono manifestati negli ultimi 7 giorni?"_qs,
    };
    griglia->addWidget(SB_QueMusSch_TuttiNo, 1, 0, Qt::AlignLeft);
    auto *nota = core::CreaEtichetta(
        contenuto, u"L_Nota"_qs, u"COMPILA QUESTE INFORMAZIONI SOLO SE HAI RISPOSTO SI' NELLA COLONNA DI SINISTRA"_qs);
    griglia->addWidget(nota, 0, 2, 1, 2, Qt::AlignCenter);
    for (int d = 0; d < 3; ++d) {
        auto *titolo = core::CreaEtichetta(contenuto, u"L_Domanda%1"_qs.arg(d + 1), titoli[d]);
        titolo->setWordWrap(true);
        griglia->addWidget(titolo, 1, d + 1);
    }
    // Rows 0 and 1 hold the note and the questions, so the first region lands on row 2.
    int riga = 1;
    for (const CampoQms *campo : RisposteQms()) {
        const records::ControlloCampo &r = campo->controllo;
        // Order 0 opens a new region, so the table must list a region's first question before its
        // others; a row out of place would end up beside the wrong label. Order 0 goes to column
        // 1, order 2 to column 3.
        if (r.ordine == 0) {
            ++riga;
            griglia->addWidget(core::CreaEtichetta(contenuto, u"L_"_qs + RadiceQms(*campo),
                                                   QString::fromUtf16(r.didascalia) + QString(20, u'_')),
                               riga, 0);
        }
        auto *h = new QHBoxLayout;
        // A group may use fewer boxes than the array has places; the unused ones are null and are
        // skipped here and wherever boxes are looked up in a loop.
        for (const char16_t *n : r.caselle) {
            if (!n)
                continue;
            auto *c = core::CreaControllo<core::TML_CheckBox>(contenuto, QString::fromUtf16(n));
            c->setText(DidascaliaQms(QString::fromUtf16(n)));
            connect(c, &QCheckBox::toggled, this, [this, c] { CtrlQMS(c); });
            h->addWidget(c);
        }
        h->addStretch();
        griglia->addLayout(h, riga, r.ordine + 1);
    }
    const int ultima = riga + 1;
    griglia->addWidget(core::CreaEtichetta(contenuto, u"L_Conclusioni"_qs,
                                           records::DidascaliaDi<Qms>(u"MLM_Conclusioni")),
                       ultima, 0);
    griglia->addWidget(MLM_Conclusioni, ultima + 1, 0, 1, 4);
    Disponi(contenuto);
    resize(1000, 600);
}

// Keeps a pointer to the caller's record, which must outlive the dialog. Call it before loading,
// saving, checking or printing, as these dereference m_record.
void TF_QueAppMusSch::ImpostaParametri(records::TR_Vis_QueMusSch &record, int dipendente, const QDate &dataVisita)
{
    m_record = &record;
    ImpostaVisita(dipendente, dataVisita);
}

// Makes the boxes of a group exclusive but lets the user clear them all. Unchecking another box
// calls this again through toggled, and that call ends at the first test, so no guard flag is
// needed.
void TF_QueAppMusSch::CtrlQMS(QCheckBox *casella)
{
    if (!casella->isChecked())
        return;
    for (const CampoQms *campo : RisposteQms()) {
        const QStringList caselle = records::NomiControlli(campo->controllo);
        if (!caselle.contains(casella->objectName()))
            continue;
        for (const QString &altra : caselle)
            if (altra != casella->objectName())
                findChild<QCheckBox *>(altra)->setChecked(false);
        return;
    }
}

// Answers no to the first question of every region; the other two questions stay as they are.
// Checking the box runs CtrlQMS, which clears a yes already given in that group.
void TF_QueAppMusSch::SB_QueMusSch_TuttiNoClick()
{
    // The no box stands first in every group.
    for (const CampoQms *campo : RisposteQms())
        if (campo->controllo.ordine == 0)
            findChild<QCheckBox *>(QString::fromUtf16(campo->controllo.caselle[0]))->setChecked(true);
}

// Checks the box whose value equals the stored one. A value matching no box leaves the group
// empty, and SalvaIn then decides by the group's kind whether it survives.
void TF_QueAppMusSch::CaricaDatiAVideo()
{
    Qms &rec = *m_record;
    for (const CampoQms *campo : RisposteQms()) {
        const records::ControlloCampo &r = campo->controllo;
        const int valore = ValoreQms(rec, *campo);
        for (int i = 0; i < int(r.caselle.size()); ++i)
            if (r.caselle[i])
                findChild<QCheckBox *>(QString::fromUtf16(r.caselle[i]))->setChecked(valore == r.valori[i]);
    }
    ImpostaTestoMemo(MLM_Conclusioni, rec.CONCLUS);
}

// Writes into the record it is given rather than into m_record, so that ControllaDati can collect
// the same data into a trial record.
void TF_QueAppMusSch::SalvaIn(records::TR_Vis_QueMusSch &rec) const
{
    for (const CampoQms *campo : RisposteQms()) {
        const records::ControlloCampo &r = campo->controllo;
        // Stays -1 when no box is checked. Otherwise the place of the box picks the value: the
        // second box stores r.valori[1].
        int spuntata = -1;
        for (int i = 0; i < int(r.caselle.size()) && spuntata < 0; ++i)
            if (r.caselle[i] && findChild<QCheckBox *>(QString::fromUtf16(r.caselle[i]))->isChecked())
                spuntata = i;
        if (spuntata >= 0)
            ValoreQms(rec, *campo) = r.valori[spuntata];
        // A side group with no answer keeps the record's value (a stored "R" too).
        else if (r.tipo == VideoCampo::SceltaOZero)
            ValoreQms(rec, *campo) = 0;
    }
    rec.CONCLUS = TestoMemo(MLM_Conclusioni);
}

void TF_QueAppMusSch::SalvaDatiDaVideo() { SalvaIn(*m_record); }

// Hands SalvaIn to TestoTroppoLungo as the way to fill the trial record, so the length check sees
// what a save would write.
std::optional<QString> TF_QueAppMusSch::ControllaDati() const
{
    return TestoTroppoLungo(*m_record, [this](Qms &prova) { SalvaIn(prova); });
}

void TF_QueAppMusSch::PSB_StampaClick() { StampaDocumento(87, *m_record); }

// When the dialog is not accepted, it returns before writing to the record or to risultato. On
// acceptance risultato changes only if RisultatoDaConclusioni says so, and takes the trimmed
// conclusions, while the record receives the text as TestoMemo gives it.
bool ApriQuestionarioMuscoloScheletrico(records::TR_Vis_QueMusSch &record, int dipendente, QString &risultato,
                                        const QDate &dataVisita, QWidget *parent)
{
    TF_QueAppMusSch finestra(parent);
    finestra.ImpostaParametri(record, dipendente, dataVisita);
    finestra.CaricaDatiAVideo();
    if (finestra.exec() != QDialog::Accepted)
        return false;
    if (RisultatoDaConclusioni())
        risultato = TestoMemo(finestra.MLM_Conclusioni).trimmed();
    finestra.SalvaDatiDaVideo();
    return true;
}

} // namespace vorkan::forms
