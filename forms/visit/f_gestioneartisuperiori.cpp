/*
 * Builds, fills and reads back a two-column questionnaire window from the record's own table of
 * fields, so the controls are not written out question by question. One ordered list of fields
 * drives three passes: the constructor makes the controls, the load ticks and fills them, the save
 * turns them back into column values. The passes share no pointers, just object names: field name
 * plus a suffix such as "_Si" or "_Dx", looked up again in the window. The click rules derive the
 * names of related controls the same way, so a changed name or suffix must change in all of them.
 * The function at the end sets the record, loads, runs the window and writes back after
 * confirmation.
 */
#include "forms/visit/f_gestioneartisuperiori.h"

#include "core/base/conversioni_sicure.h"
#include "core/ui/ml_controlli.h"
#include "core/ui/selezionatabelle.h"
#include "forms/registry/combotabella.h"
#include "forms/visit/figuravisita.h"
#include "records/exams/vis_arti_superiori.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorkan::forms {

namespace {

using Ars = records::TR_Vis_Arti_Superiori;

using Campo = records::CampoModulo<Ars>;
using records::VideoCampo;

// The answers the window lays out, in its order; the notes and the conclusion have
// controls of their own.
const std::vector<const Campo *> &Risposte()
{
    // Built on the first call and kept until the program ends. The entries are pointers into the
    // field table, so that table must live as long and must not be reallocated. The order is that
    // of controllo.ordine, and it decides the row each question takes in its group.
    static const std::vector<const Campo *> risposte = [] {
        std::vector<const Campo *> in;
        for (const Campo *c : records::InOrdine(Ars::Campi(), [](const Campo &x) { return x.controllo.ordine; }))
            if (c->controllo.tipo != VideoCampo::Altrove)
                in.push_back(c);
        return in;
    }();
    return risposte;
}

// T must be the exact type of the column's member: std::get throws std::bad_variant_access on any
// other. The passes below rely on int for SiNo, Lato and Anno, bool for Spunta and QString for
// Testo, so a field given the wrong control kind fails when it is loaded.
template<class T> T &Membro(Ars &r, const Campo &c) { return r.*std::get<T Ars::*>(c.colonna.membro); }
template<class T> const T &Membro(const Ars &r, const Campo &c) { return r.*std::get<T Ars::*>(c.colonna.membro); }

// The position is the section number stored in the fields, and the constructor indexes the grids
// with it unchecked: a field's section must be from 0 to 7. The order also carries meaning
// elsewhere: 0 to 2 go in the left column, 0 to 4 have a drawing and show "NO" first.
constexpr const char16_t *kSezioni[] = {
    u"DOLORI ALLA SPALLA",
    u"DOLORI AL GOMITO",
    u"DOLORI A POLSO/MANO",
    u"PARESTESIE NOTTURNE",
    u"PARESTESIE DIURNE",
    u"ASSENZE DAL LAVORO PER DISTURBI ARTI SUPERIORI",
    u"DIAGNOSI DI INTERESSE (già conosciute)",
    u"TRAUMI ARTI SUPERIORI (contusioni - fratture - strappi muscolari, etc.)",
};

QString A16(const char16_t *t) { return QString::fromUtf16(t); }

// The pain and paresthesia groups show "NO" before "SI"; absences, diagnoses and traumas
// "SI" first.
bool NoPrima(const Campo &r) { return r.controllo.sezione <= 4; }

// The two texts shown trimmed; the others as stored.
bool MostraRifilato(const Campo &r)
{
    // get_if gives null for a column that is not text, so the comparison with the two members is
    // reached just for QString columns.
    const auto *testo = std::get_if<QString Ars::*>(&r.colonna.membro);
    return testo && (*testo == &Ars::PAN_DIS_MIN || *testo == &Ars::PAD_DIS_MIN);
}

} // namespace

// The notes and conclusion controls are created in the initializer list without a parent, because
// their group box does not exist yet. The order in the body matters: grids first, then drawings,
// then questions, then the drawings' column, which needs the final number of rows.
TF_GestioneArtiSuperiori::TF_GestioneArtiSuperiori(QWidget *parent, core::Database *db)
    : TF_ModuloVisita(parent, u"Questionario Arti Superiori"_qs, true)
    , MLM_Note(core::CreaControllo<core::TML_Memo>(nullptr, u"MLM_Note"_qs))
    , MLE_Conclusioni(core::CreaControllo<core::TML_Edit>(nullptr, u"MLE_Conclusioni"_qs))
    , m_db(db)
{
    // Has no parent until it is handed to Disponi at the end. The lookups by name start from the
    // window, so they need this widget to be in its tree by then.
    auto *contenuto = new QWidget;
    contenuto->setObjectName(u"P_Questionario"_qs);
    // A plain child widget does not paint its own background; without this the white set in the
    // palette would not show.
    contenuto->setAutoFillBackground(true);
    QPalette bianco = contenuto->palette();
    bianco.setColor(QPalette::Window, Qt::white);
    contenuto->setPalette(bianco);
    auto *metà = new QHBoxLayout(contenuto);
    auto *sinistra = new QVBoxLayout;
    auto *destra = new QVBoxLayout;
    metà->addLayout(sinistra);
    metà->addLayout(destra);
    auto *titolo = core::CreaEtichetta(contenuto, u"L_Disturbi12Mesi"_qs, u"DISTURBI NEGLI ULTIMI 12 MESI"_qs);
    sinistra->addWidget(titolo);
    QList<QGridLayout *> griglie;
    for (int s = 0; s < int(std::size(kSezioni)); ++s) {
        auto *box = new QGroupBox(A16(kSezioni[s]), contenuto);
        box->setObjectName(u"GB_Sezione%1"_qs.arg(s));
        (s <= 2 ? sinistra : destra)->addWidget(box);
        // Passing the box installs the grid as its layout, which is why parentWidget() on the grid
        // gives the box back further down.
        griglie << new QGridLayout(box);
    }
    const auto nuovaCasella = [this](QWidget *padre, const QString &nome, const QString &testo) {
        auto *c = core::CreaControllo<core::TML_CheckBox>(padre, nome);
        c->setText(testo);
        return c;
    };
    // The drawings of the pain and paresthesia groups; a box with a place on one sits there,
    // its caption as its tip.
    const char16_t *fileFigure[] = {u"arti_superiori_spalle.svg", u"arti_superiori_gomiti.svg",
                                    u"arti_superiori_mani_polso.svg", u"arti_superiori_mani_notturne.svg",
                                    u"arti_superiori_corpo.svg"};
    // Same index as the sections: figure 0 belongs to section 0, and so on up to 4. Sections 5 to
    // 7 have none, so the size must be checked before indexing.
    QList<FiguraVisita *> figure;
    for (int s = 0; s < int(std::size(fileFigure)); ++s) {
        const QString file = A16(fileFigure[s]);
        auto *f = new FiguraVisita(file, griglie[s]->parentWidget());
        // Drops the four characters of ".svg": "arti_superiori_spalle.svg" gives
        // "FIG_arti_superiori_spalle".
        f->setObjectName(u"FIG_"_qs + file.chopped(4));
        f->setMinimumSize(f->sizeHint());
        figure << f;
    }
    for (const Campo *campo : Risposte()) {
        const records::ControlloCampo &r = campo->controllo;
        QGridLayout *g = griglie[r.sezione];
        QWidget *box = g->parentWidget();
        // One past the last row in use, so the next control starts a new row. It is read again for
        // each field because the groups grow independently.
        const int riga = g->rowCount();
        const QString nome = A16(r.nome);
        switch (r.tipo) {
        case VideoCampo::SiNo: {
            g->addWidget(new QLabel(A16(r.didascalia), box), riga, 0);
            auto *h = new QHBoxLayout;
            // The load, the save and CheckSiNo find the pair again by these two suffixes.
            QCheckBox *si = nuovaCasella(box, nome + u"_Si"_qs, u"SI"_qs);
            QCheckBox *no = nuovaCasella(box, nome + u"_No"_qs, u"NO"_qs);
            h->addWidget(NoPrima(*campo) ? no : si);
            h->addWidget(NoPrima(*campo) ? si : no);
            h->addStretch();
            g->addLayout(h, riga, 1);
            // The signal is clicked and not toggled: setChecked does not emit it, so neither the
            // load nor the unticking of the twin sets the rule off again.
            for (QCheckBox *c : {si, no})
                connect(c, &QCheckBox::clicked, this, [this, c] { CheckSiNo(c); });
            break;
        }
        case VideoCampo::Lato: {
            g->addWidget(new QLabel(A16(r.didascalia), box), riga, 0);
            auto *h = new QHBoxLayout;
            h->addWidget(nuovaCasella(box, nome + u"_Dx"_qs, u"DX"_qs));
            h->addWidget(nuovaCasella(box, nome + u"_Sx"_qs, u"SX"_qs));
            h->addStretch();
            g->addLayout(h, riga, 1);
            break;
        }
        case VideoCampo::Spunta: {
            // The section test must come first, as it guards the index for sections without a
            // drawing. A box found on the drawing leaves the case here and takes no grid row; the
            // others get a row with their caption as text.
            if (r.sezione < figure.size() && figure[r.sezione]->HaElemento(nome)) {
                QCheckBox *c = nuovaCasella(box, nome, QString());
                c->setToolTip(A16(r.didascalia));
                figure[r.sezione]->Colloca(c);
                break;
            }
            QCheckBox *c = nuovaCasella(box, nome, A16(r.didascalia));
            g->addWidget(c, riga, 0, 1, 2);
            // The shared beginning of the three criteria "_Sp_Dc", "_Sp_D1s" and "_Sp_D1m"; the
            // slot tells them apart.
            if (nome.contains(u"_Sp_D"))
                connect(c, &QCheckBox::clicked, this, [this, c] { CheckSogliaPositiva(c); });
            break;
        }
        case VideoCampo::Anno:
        case VideoCampo::Testo: {
            // A field without a caption gets no label, and its edit still sits in column 1, in
            // line with the others.
            if (!A16(r.didascalia).isEmpty())
                g->addWidget(new QLabel(A16(r.didascalia), box), riga, 0);
            auto *e = core::CreaControllo<core::TML_Edit>(box, nome);
            e->ImpostaLunghezzaMassima(r.limite);
            g->addWidget(e, riga, 1);
            break;
        }
        default: // not laid out by this window
            break;
        }
    }
    const auto nota = [](QWidget *padre, const QString &nome, const QString &testo) {
        auto *l = core::CreaEtichetta(padre, nome, testo);
        l->setWordWrap(true);
        return l;
    };
    // Must run after the questions are laid out. The drawing goes in column 2 from row 0 and spans
    // rowCount() rows; taken earlier, the span would not cover the rows added later.
    for (int s = 0; s < figure.size(); ++s) {
        QGridLayout *g = griglie[s];
        QWidget *box = g->parentWidget();
        auto *v = new QVBoxLayout;
        if (s == 3)
            v->addWidget(nota(box, u"L_Pan_Parestesie"_qs,
                              u"formicolio, bruciore, intorpidimento, senso di puntura di spillo o di scossa"_qs));
        v->addWidget(figure[s], 0, Qt::AlignHCenter);
        if (s == 2)
            v->addWidget(nota(box, u"L_Pom_IndicareFigura"_qs, u"NB : Indicare nella figura le aree dei disturbi."_qs));
        if (s == 3)
            v->addWidget(nota(box, u"L_Pan_IndicareFigura"_qs, u"NB : Indicare sulla figura le aree dei disturbi."_qs));
        v->addStretch();
        g->addLayout(v, 0, 2, g->rowCount(), 1);
    }
    auto *note = new QGroupBox(contenuto);
    note->setObjectName(u"GB_Note"_qs);
    sinistra->addWidget(note);
    auto *gn = new QGridLayout(note);
    // From here the group box owns the two controls created without a parent, so they are
    // destroyed with it.
    MLM_Note->setParent(note);
    MLE_Conclusioni->setParent(note);
    MLE_Conclusioni->ImpostaLunghezzaMassima(100);
    const auto pulsante = [note](const QString &nome, const QString &testo, const QString &suggerimento) {
        QToolButton *b = core::CreaPulsanteRapido(note, nome, testo);
        b->setToolTip(suggerimento);
        return b;
    };
    SB_NoteOperative = pulsante(u"SB_NoteOperative"_qs, u"..."_qs, u"Valori di Default per Note"_qs);
    SB_AddNotaOperativa = pulsante(u"SB_AddNotaOperativa"_qs, u"+"_qs, u"Inserisce nuova Nota"_qs);
    SB_Giudizio1Rachide =
        pulsante(u"SB_Giudizio1Rachide"_qs, u"..."_qs, u"Valori di Default per Conclusioni Arti Superiori"_qs);
    SB_AddGiudizio1 = pulsante(u"SB_AddGiudizio1"_qs, u"+"_qs, u"Inserisce nuova Conclusione per Arti Superiori"_qs);
    SB_CopiaConValRis = pulsante(u"SB_CopiaConValRis"_qs, u"="_qs, u"Copia la Conclusione come Valore Risultato"_qs);
    gn->addWidget(core::CreaEtichetta(note, u"L_Note"_qs, u"Note"_qs), 0, 0);
    gn->addWidget(SB_NoteOperative, 0, 1);
    gn->addWidget(SB_AddNotaOperativa, 0, 2);
    gn->addWidget(MLM_Note, 1, 0, 1, 4);
    gn->addWidget(core::CreaEtichetta(note, u"L_Conclusioni"_qs, u"Conclusioni"_qs), 2, 0);
    gn->addWidget(SB_Giudizio1Rachide, 2, 1);
    gn->addWidget(SB_AddGiudizio1, 2, 2);
    gn->addWidget(SB_CopiaConValRis, 2, 3);
    gn->addWidget(MLE_Conclusioni, 3, 0, 1, 4);
    // The stretches take up the spare height at the bottom, so the groups stay packed at the top
    // when one column is shorter.
    sinistra->addStretch();
    destra->addStretch();
    connect(SB_NoteOperative, &QToolButton::clicked, this, &TF_GestioneArtiSuperiori::SB_NoteOperativeClick);
    connect(SB_AddNotaOperativa, &QToolButton::clicked, this, &TF_GestioneArtiSuperiori::SB_AddNotaOperativaClick);
    connect(SB_Giudizio1Rachide, &QToolButton::clicked, this, &TF_GestioneArtiSuperiori::SB_Giudizio1RachideClick);
    connect(SB_AddGiudizio1, &QToolButton::clicked, this, &TF_GestioneArtiSuperiori::SB_AddGiudizio1Click);
    connect(SB_CopiaConValRis, &QToolButton::clicked, this, &TF_GestioneArtiSuperiori::SB_CopiaConValRisClick);
    connect(PSB_Stampa, &QPushButton::clicked, this, &TF_GestioneArtiSuperiori::PSB_StampaClick);
    Disponi(contenuto);
}

// Gives null when no check box has that name. The load and save use the result directly, so each
// name they compose must match one made by the constructor.
QCheckBox *TF_GestioneArtiSuperiori::casella(const QString &nome) const { return findChild<QCheckBox *>(nome); }

// Keeps the address, not a copy: the record must outlive the window, and this call must come
// before loading, saving, checking or printing, which all go through the pointer.
void TF_GestioneArtiSuperiori::ImpostaParametri(records::TR_Vis_Arti_Superiori &record, int dipendente,
                                                const QDate &dataVisita)
{
    m_record = &record;
    ImpostaVisita(dipendente, dataVisita);
}

void TF_GestioneArtiSuperiori::CaricaDatiAVideo()
{
    const Ars &rec = *m_record;
    for (const Campo *campo : Risposte()) {
        const Campo &r = *campo;
        const QString nome = A16(r.controllo.nome);
        switch (r.controllo.tipo) {
        case VideoCampo::SiNo:
            // 1 ticks "SI" and 2 ticks "NO"; with any other value, such as 0 for no answer, both
            // stay unticked.
            casella(nome + u"_Si"_qs)->setChecked(Membro<int>(rec, r) == 1);
            casella(nome + u"_No"_qs)->setChecked(Membro<int>(rec, r) == 2);
            break;
        case VideoCampo::Lato: {
            // A stored 4 ("R") ticks neither.
            const int lato = Membro<int>(rec, r);
            // 1 is right, 2 is left and 3 is both, so a stored 3 passes both tests and ticks the
            // two boxes.
            casella(nome + u"_Dx"_qs)->setChecked(lato == 1 || lato == 3);
            casella(nome + u"_Sx"_qs)->setChecked(lato == 2 || lato == 3);
            break;
        }
        case VideoCampo::Spunta:
            casella(nome)->setChecked(Membro<bool>(rec, r));
            break;
        case VideoCampo::Anno: {
            const int anno = Membro<int>(rec, r);
            // A year below 1 means none was given and shows as an empty edit rather than "0".
            findChild<QLineEdit *>(nome)->setText(anno < 1 ? QString() : QString::number(anno));
            break;
        }
        case VideoCampo::Testo: {
            const QString &testo = Membro<QString>(rec, r);
            findChild<QLineEdit *>(nome)->setText(MostraRifilato(r) ? testo.trimmed() : testo);
            break;
        }
        default: // not laid out by this window
            break;
        }
    }
    ImpostaTestoMemo(MLM_Note, rec.NOTE_OPER);
    MLE_Conclusioni->setText(rec.CONCLUSIONI);
}

// Writes to the record it is given instead of m_record, so that the check before confirming and
// the real save share the same conversions.
void TF_GestioneArtiSuperiori::SalvaIn(records::TR_Vis_Arti_Superiori &rec) const
{
    for (const Campo *campo : Risposte()) {
        const Campo &r = *campo;
        const QString nome = A16(r.controllo.nome);
        switch (r.controllo.tipo) {
        case VideoCampo::SiNo: {
            const bool si = casella(nome + u"_Si"_qs)->isChecked();
            const bool no = casella(nome + u"_No"_qs)->isChecked();
            // Both ticked cannot come from clicks; the order is the sheet's.
            if (NoPrima(r))
                Membro<int>(rec, r) = no ? 2 : si ? 1 : 0;
            else
                Membro<int>(rec, r) = si ? 1 : no ? 2 : 0;
            break;
        }
        case VideoCampo::Lato: {
            const bool dx = casella(nome + u"_Dx"_qs)->isChecked();
            const bool sx = casella(nome + u"_Sx"_qs)->isChecked();
            // The reverse of the load: DX and SX together give 3, DX alone 1, SX alone 2, none 0.
            // Both must be tested first, or the pair would be stored as 1.
            Membro<int>(rec, r) = dx && sx ? 3 : dx ? 1 : sx ? 2 : 0;
            break;
        }
        case VideoCampo::Spunta:
            Membro<bool>(rec, r) = casella(nome)->isChecked();
            break;
        case VideoCampo::Anno:
            Membro<int>(rec, r) = core::ConvertiStringaIntero(findChild<QLineEdit *>(nome)->text());
            break;
        case VideoCampo::Testo:
            // Text answers are stored trimmed, also those that the load shows with their spaces.
            Membro<QString>(rec, r) = findChild<QLineEdit *>(nome)->text().trimmed();
            break;
        default: // not laid out by this window
            break;
        }
    }
    rec.NOTE_OPER = TestoMemo(MLM_Note);
    rec.CONCLUSIONI = MLE_Conclusioni->text();
}

void TF_GestioneArtiSuperiori::SalvaDatiDaVideo() { SalvaIn(*m_record); }

std::optional<QString> TF_GestioneArtiSuperiori::ControllaDati() const
{
    // The lambda fills whichever record the helper passes in, so what gets checked is the values
    // just as the save would write them, after trimming.
    return TestoTroppoLungo(*m_record, [this](Ars &prova) { SalvaIn(prova); });
}

void TF_GestioneArtiSuperiori::CheckSiNo(QCheckBox *c)
{
    // Acts on a tick alone. Unticking a box leaves the twin and the edits as they are, so a
    // question can go back to no answer.
    if (!c->isChecked())
        return;
    const QString nome = c->objectName();
    const bool si = nome.contains(u"_Si");
    const QString propria = si ? u"_Si"_qs : u"_No"_qs;
    // replace() changes every occurrence, so the suffix must appear once in the name, and the
    // "_No" box must not contain "_Si" elsewhere, or it would be taken for the other one.
    if (QCheckBox *gemella = casella(QString(nome).replace(propria, si ? u"_No"_qs : u"_Si"_qs)))
        gemella->setChecked(false);
    // The edit's name comes from the box's: "JVChB_X_Si" leads to "MLE_X_Inizio", "MLE_X_Giorni"
    // and "MLE_X_Quando". The names that do not exist are skipped, so each question acts on the
    // edits it has.
    for (const char16_t *parte : {u"_Inizio", u"_Giorni", u"_Quando"}) {
        const QString nomeEdit = QString(nome).replace(u"JVChB_"_qs, u"MLE_"_qs).replace(propria, A16(parte));
        if (auto *e = findChild<QLineEdit *>(nomeEdit)) {
            e->setEnabled(si);
            if (!si)
                e->clear();
        }
    }
}

void TF_GestioneArtiSuperiori::CheckSogliaPositiva(QCheckBox *c)
{
    // Unticking changes nothing else, so a group may be left with no criterion chosen.
    if (!c->isChecked())
        return;
    const QString nome = c->objectName();
    for (const char16_t *criterio : {u"_Sp_Dc", u"_Sp_D1s", u"_Sp_D1m"}) {
        if (!nome.contains(A16(criterio)))
            continue;
        for (const char16_t *altro : {u"_Sp_Dc", u"_Sp_D1s", u"_Sp_D1m"})
            if (altro != criterio)
                if (QCheckBox *a = casella(QString(nome).replace(A16(criterio), A16(altro))))
                    a->setChecked(false);
        return;
    }
}

void TF_GestioneArtiSuperiori::PSB_StampaClick() { StampaDocumento(70, *m_record); }

void TF_GestioneArtiSuperiori::SB_NoteOperativeClick()
{
    // The dialog starts from the present notes and works on a local copy; unless it is confirmed,
    // the memo is not touched.
    QString testo = TestoMemo(MLM_Note);
    if (core::SelezionaNoteOperative(u"Note"_qs, testo) == core::EsitoDialogo::Confermato)
        ImpostaTestoMemo(MLM_Note, testo);
}

void TF_GestioneArtiSuperiori::SB_AddNotaOperativaClick()
{
    // The new entry's description replaces the whole memo and is not appended. When no entry comes
    // back, the notes stay as they are.
    if (const auto voce = NuovaVoceTabella(int(core::TipoTabella::NoteOperative), m_db))
        ImpostaTestoMemo(MLM_Note, voce->descrizione);
}

void TF_GestioneArtiSuperiori::SB_Giudizio1RachideClick()
{
    QString testo = MLE_Conclusioni->text();
    if (core::SelezionaConclusioniArtiSuperiori(u"Conclusioni"_qs, testo) == core::EsitoDialogo::Confermato)
        MLE_Conclusioni->setText(testo);
}

void TF_GestioneArtiSuperiori::SB_AddGiudizio1Click()
{
    // As for the notes, the new entry takes the place of the conclusion already typed.
    if (const auto voce = NuovaVoceTabella(int(core::TipoTabella::ConclusioniArtiSuperiori), m_db))
        MLE_Conclusioni->setText(voce->descrizione);
}

// Takes the text as it is at the click: later edits to the conclusion do not reach the kept value
// unless the button is pressed again. It stays in the window until the opening function reads it
// after confirmation.
void TF_GestioneArtiSuperiori::SB_CopiaConValRisClick() { m_risultato = MLE_Conclusioni->text(); }

bool ApriGestioneArtiSuperiori(records::TR_Vis_Arti_Superiori &record, int dipendente, QString &risultato,
                               const QDate &dataVisita, QWidget *parent, core::Database *db)
{
    TF_GestioneArtiSuperiori finestra(parent, db);
    finestra.Posiziona(1100, 725);
    finestra.ImpostaParametri(record, dipendente, dataVisita);
    finestra.CaricaDatiAVideo();
    // Leaves before the result and the record are written below, so a cancelled window does not
    // reach either assignment.
    if (finestra.exec() != QDialog::Accepted)
        return false;
    // The setting wins over the copied value, even when the button was pressed. With neither, the
    // caller's text is left unchanged.
    if (RisultatoDaConclusioni())
        risultato = finestra.MLE_Conclusioni->text().trimmed();
    else if (finestra.Risultato())
        risultato = *finestra.Risultato();
    // The window object is still alive after exec(), so its controls can be read here although it
    // is closed.
    finestra.SalvaDatiDaVideo();
    return true;
}

} // namespace vorkan::forms
