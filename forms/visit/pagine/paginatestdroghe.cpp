/*
 * Keeps the rapid drug test's results as "X" marks in a grid and moves them to and from the
 * VIS_TEST_DROGHE record. Imposta lays out the rows for the exam, Mostrata turns each stored
 * number into a mark, and clicks, the default button or SegnaSostanza change the marks afterwards.
 * Before a save, Controlla refuses a substance marked both ways, and Memorizzata then turns the
 * marks back into numbers. The grid row is the index into kSostanze throughout, so table order,
 * grid order and the row numbers callers pass must agree.
 */
#include "forms/visit/pagine/paginatestdroghe.h"

#include "core/base/esito.h"
#include "core/codes/tabelle.h"
#include "core/db/myrecord.h"
#include "core/ui/ml_controlli.h"
#include "forms/registry/combotabella.h"
#include "forms/visit/f_visita_costruzione.h"
#include "forms/visit/fonteimportazione.h"
#include "forms/visit/pagine/costruzionepagine.h"
#include "forms/visit/sceltevisita.h"
#include "forms/visit/testorighe.h"
#include "forms/visit/vocetabellavisita.h"
#include "records/employee_visit/dipendente.h"
#include "records/employee_visit/vis_anam_per.h"
#include "records/employee_visit/visita.h"

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QHBoxLayout>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTabWidget>

#include <iterator>
#include <tuple>

namespace vorkan::forms {

using namespace costruzionevisita;

namespace {

// One grid row: codice and nome are only displayed, while colonna is the key used to read and
// write the record.
struct Sostanza {
    const char16_t *codice;
    const char16_t *nome;
    const char16_t *colonna; // of VIS_TEST_DROGHE: 1 negative, 2 positive, 0 neither
};
// The position here is the grid row, so a new or moved entry shifts the row numbers used by
// HaSostanza, SegnaSostanza and the picture list. The optional substance has to stay last, because
// leaving it out is done by shortening the row count from 8 to 7.
constexpr Sostanza kSostanze[] = {
    {u"MDMA", u"MDMA", u"T_MDMA"},
    {u"OPI", u"Oppiacei/Morfina", u"T_OPI"},
    {u"MTD", u"Metadone", u"T_MTD"},
    {u"MET", u"Metamfetamina", u"T_MET"},
    {u"AMP", u"Amfetamina", u"T_AMP"},
    {u"COC", u"Cocaina metaboliti", u"T_COC"},
    {u"HTC", u"Cannabinoidi", u"T_THC"},
    {u"BUP", u"Buprenorfina", u"T_BUP"},
};
// Buprenorphine, the last row, only with its practice setting.
constexpr int kSostanzeSempre = int(std::size(kSostanze)) - 1;
// The six columns are code, name, the word "negativo", its mark (3), the word "positivo" and its
// mark (5).
constexpr int kColonnaNegativo = 3, kColonnaPositivo = 5;
// The analytes' pictures, one column beside the marks.
constexpr int kLarghezzaImmagini = 27;

} // namespace

PaginaTestDroghe::PaginaTestDroghe(QWidget *parent)
    : PaginaCampi(parent, u"TS_TestDroghe"_qs, GruppoCampi::TestDroghe, CampiDellaFinestra{})
{
    auto *v = new QVBoxLayout(this);
    PC_TestDroghe = Crea<QTabWidget>(this, u"PC_TestDroghe"_qs);
    v->addWidget(PC_TestDroghe);
    TS_TD_TestRapido = Crea<QWidget>(PC_TestDroghe, u"TS_TD_TestRapido"_qs);
    PC_TestDroghe->addTab(TS_TD_TestRapido, u"Test rapido"_qs);
    QWidget *p = TS_TD_TestRapido;
    v = new QVBoxLayout(p);
    auto *g = new QGridLayout;
    v->addLayout(g);
    L_Ora = Etichetta(p, u"L_Ora"_qs, QString());
    g->addWidget(L_Ora, 0, 0, 1, 3);
    L_MansioneDroghe = Etichetta(p, u"L_MansioneDroghe"_qs, u"Mansione"_qs);
    MLCB_MansioneDroghe = Crea<core::TML_ComboBox>(p, u"MLCB_MansioneDroghe"_qs);
    SB_AddMansioneDroghe = PulsanteNuovaVoce(p, u"SB_AddMansioneDroghe"_qs);
    Riga(g, L_MansioneDroghe, MLCB_MansioneDroghe, SB_AddMansioneDroghe);
    g->setColumnStretch(1, 1);
    // Starts with the seven rows that are always present; Imposta later fills the cells and adds
    // the eighth row when needed.
    ASG_SostanzeTestDroghe = GrigliaFissa(p, u"ASG_SostanzeTestDroghe", kSostanzeSempre, 6);
    ASG_SostanzeTestDroghe->setMinimumHeight(140);
    v->addWidget(ASG_SostanzeTestDroghe);
    auto *strumenti = new QHBoxLayout;
    BarraStrumentiVisita droghe = NuovaBarraStrumenti(p, u"P_StrumentiDroghe", *this);
    droghe.Aggiungi(u"I_EspDIAReader", u"Esporta DIA Reader"_qs, 0, 0);
    droghe.Aggiungi(u"I_ImpDIAReader", u"Importa DIA Reader"_qs, 1, 0);
    droghe.Aggiungi(u"I_EspDiana", u"Esporta Diana"_qs, 0, 0);
    droghe.Aggiungi(u"I_ImpDiana", u"Importa Diana"_qs, 1, 0);
    droghe.Aggiungi(u"I_ImpMds", u"Importa MiniDrugScan"_qs, 1, 0);
    droghe.Aggiungi(u"I_DxLinkEsp", u"Esporta DxLink"_qs, 0, 0);
    droghe.Aggiungi(u"I_DxLinkImp", u"Importa DxLink"_qs, 1, 0);
    strumenti->addWidget(droghe.barra);
    I_DIAReader = Etichetta(p, u"I_DIAReader"_qs, QString());
    I_DIAReader->setMinimumSize(120, 60);
    I_DIAReader->setFrameShape(QFrame::StyledPanel);
    strumenti->addWidget(I_DIAReader);
    strumenti->addStretch();
    v->addLayout(strumenti);
    SB_DefTestSostanze = core::CreaPulsanteRapido(p, u"SB_DefTestSostanze"_qs, u"Default"_qs);
    AccantoA(ASG_SostanzeTestDroghe, SB_DefTestSostanze);
    // The database is fetched through a lambda because m_db is still null during construction and
    // is set later by ImpostaDatabase; passing its value here would pass that null.
    CollegaVociCombo(this, {{SB_AddMansioneDroghe, core::TipoTabella::MansioneDroghe, MLCB_MansioneDroghe}},
                     [this] { return m_db; });
}

void PaginaTestDroghe::Prepara()
{
    connect(ASG_SostanzeTestDroghe, &QTableWidget::cellClicked, this, &PaginaTestDroghe::CellaCliccata);
    connect(SB_DefTestSostanze, &QToolButton::clicked, this, &PaginaTestDroghe::NegativiPredefiniti);
    // A QLabel has no click signal, so an event filter on the picture emits CassettaCliccata
    // instead.
    I_DIAReader->installEventFilter(new ClicEtichetta(I_DIAReader, [this] { emit CassettaCliccata(); }));
    // The fixed values beside the fields the page built for the window's map.
    for (const auto &[pulsante, nome, valore] :
         {std::tuple{u"SB_DefFarmaciSettPrec"_qs, u"MLM_FarmaciSettPrec"_qs, u"Nessuno"_qs},
          std::tuple{u"SB_Dichiarazioni"_qs, u"MLM_Dichiarazioni"_qs, u"Nessuna"_qs},
          std::tuple{u"SB_DefQtUrina"_qs, u"MLE_QtUrina"_qs, u"60"_qs}})
        if (auto *campo = findChild<QWidget *>(nome))
            CollegaValoreFisso(PulsanteAccantoCampo(campo, pulsante), campo, valore);
    PaginaCampi::Prepara();
}

void PaginaTestDroghe::MostraMansione(bool visibile)
{
    for (QWidget *w : {static_cast<QWidget *>(L_MansioneDroghe), static_cast<QWidget *>(SB_AddMansioneDroghe),
                       static_cast<QWidget *>(MLCB_MansioneDroghe)})
        w->setVisible(visibile);
}

// Puts new mark items in every row, which wipes any marks already there, so it has to run before
// Mostrata loads a visit and not after it.
void PaginaTestDroghe::Imposta(bool buprenorfina)
{
    QTableWidget *g = ASG_SostanzeTestDroghe;
    // Gives 7 rows, or 8 with buprenorphine, whose table index is 7.
    const int righe = kSostanzeSempre + (buprenorfina ? 1 : 0);
    g->setRowCount(righe);
    for (int r = 0; r < righe; ++r) {
        const std::pair<int, QString> testi[] = {{0, QString::fromUtf16(kSostanze[r].codice)},
                                                 {1, QString::fromUtf16(kSostanze[r].nome)},
                                                 {2, u"negativo"_qs},
                                                 {4, u"positivo"_qs}};
        for (const auto &[c, testo] : testi) {
            CellaFissa(g, r, c, testo);
            g->item(r, c)->setBackground(QColor(0xF1, 0xF5, 0xFA));
        }
        // The "X" marks, set by a click.
        for (int c : {kColonnaNegativo, kColonnaPositivo}) {
            auto *segno = new QTableWidgetItem;
            // Enabled but neither editable nor selectable: a user changes the mark through
            // CellaCliccata or the default button, never by typing into the cell.
            segno->setFlags(Qt::ItemIsEnabled);
            segno->setTextAlignment(Qt::AlignCenter);
            QFont f = segno->font();
            f.setBold(true);
            f.setPointSize(9);
            segno->setFont(f);
            // The table takes ownership of the item and deletes the one it replaces.
            g->setItem(r, c, segno);
        }
    }
    if (buprenorfina)
        g->setMinimumHeight(157);
}

void PaginaTestDroghe::ImpostaLettore(bool diaReader) { I_DIAReader->setVisible(diaReader); }

void PaginaTestDroghe::RiempiMansioni(const core::TRL_Tabelle &voci)
{
    RiempiCombiDaTabelle({{MLCB_MansioneDroghe, int(core::TipoTabella::MansioneDroghe)}}, voci);
}

QWidget *PaginaTestDroghe::RiquadroCampiMancanti() { return TS_TD_TestRapido; }

// Without a mapped record the marks stay as they are. With one, both marks of each row are
// rewritten: 1 sets column 3 and clears column 5, 2 does the reverse, and 0 clears both.
void PaginaTestDroghe::Mostrata(ListeVisita &liste, records::TR_Visita &visita)
{
    const core::TMyRecord *r = RecordMappatoVisita(liste, &visita, u"VIS_TEST_DROGHE"_qs);
    if (!r)
        return;
    QTableWidget *g = ASG_SostanzeTestDroghe;
    for (int riga = 0; riga < RigheSostanze(); ++riga) {
        const int valore = r->ValoreColonna(QString::fromUtf16(kSostanze[riga].colonna)).toInt();
        ScriviSegnoGriglia(g, riga, kColonnaNegativo, valore == 1);
        ScriviSegnoGriglia(g, riga, kColonnaPositivo, valore == 2);
    }
}

// The base page's checks come first and their message wins. The grid check is needed because a
// click on one mark leaves the opposite one alone, and a single stored number cannot hold both.
QString PaginaTestDroghe::Controlla() const
{
    if (QString errore = PaginaCampi::Controlla(); !errore.isEmpty())
        return errore;
    const QTableWidget *g = ASG_SostanzeTestDroghe;
    for (int riga = 0; riga < RigheSostanze(); ++riga)
        if (SegnoGriglia(g, riga, kColonnaNegativo) && SegnoGriglia(g, riga, kColonnaPositivo)) {
            const QTableWidgetItem *nome = g->item(riga, 1);
            return u"La sostanza \"%1\" del test droghe è segnata sia negativa sia positiva: lasciare un solo "
                   u"segno. La visita non è stata salvata."_qs.arg(nome ? nome->text() : QString());
        }
    return {};
}

// Writes 1 for negative, 2 for positive and 0 for an unmarked row. Negative is tested first, so a
// doubly marked row would be stored as 1; Controlla is what turns such a row down. With seven rows
// in the grid, T_BUP is not written and keeps its value.
void PaginaTestDroghe::Memorizzata(ListeVisita &liste, records::TR_Visita &visita)
{
    core::TMyRecord *r = RecordMappatoVisita(liste, &visita, u"VIS_TEST_DROGHE"_qs);
    if (!r)
        return;
    const QTableWidget *g = ASG_SostanzeTestDroghe;
    for (int riga = 0; riga < RigheSostanze(); ++riga) {
        const bool negativo = SegnoGriglia(g, riga, kColonnaNegativo);
        const bool positivo = SegnoGriglia(g, riga, kColonnaPositivo);
        (void)r->ImpostaValoreColonna(QString::fromUtf16(kSostanze[riga].colonna), negativo ? 1 : positivo ? 2 : 0);
    }
}

int PaginaTestDroghe::RigheSostanze() const
{
    // The smaller of the two counts keeps the loops inside both the grid and kSostanze.
    return std::min(ASG_SostanzeTestDroghe->rowCount(), int(std::size(kSostanze)));
}

bool PaginaTestDroghe::HaSostanza(int riga) const
{
    // The range test comes first, so isRowHidden is asked only about rows that exist.
    return riga >= 0 && riga < ASG_SostanzeTestDroghe->rowCount() && !ASG_SostanzeTestDroghe->isRowHidden(riga);
}

QString PaginaTestDroghe::NomeSostanza(int riga) const
{
    const QTableWidgetItem *nome = ASG_SostanzeTestDroghe->item(riga, 1);
    // Falls back to the row number when the name cell has not been filled, so a message still has
    // something to identify the row.
    return nome ? nome->text() : QString::number(riga);
}

// Sets one mark and clears the other together, so the row cannot end up doubly marked: row 5 with
// positivo true empties column 3 and marks column 5. Rows the test does not have are ignored.
void PaginaTestDroghe::SegnaSostanza(int riga, bool positivo)
{
    if (!HaSostanza(riga))
        return;
    ScriviSegnoGriglia(ASG_SostanzeTestDroghe, riga, kColonnaNegativo, !positivo);
    ScriviSegnoGriglia(ASG_SostanzeTestDroghe, riga, kColonnaPositivo, positivo);
}

// Each call widens the grid and appends one more column at the right. From six columns the
// pictures go to index 6, which leaves the mark columns at 3 and 5. Rows outside the grid are
// skipped, so the list may name substances this exam lacks.
void PaginaTestDroghe::MostraImmaginiAnaliti(const QList<std::pair<int, QImage>> &immagini)
{
    QTableWidget *g = ASG_SostanzeTestDroghe;
    g->setMinimumWidth(g->minimumWidth() + kLarghezzaImmagini);
    g->resize(g->width() + kLarghezzaImmagini, g->height());
    const int colonna = g->columnCount();
    g->setColumnCount(colonna + 1);
    g->setColumnWidth(colonna, kLarghezzaImmagini);
    for (const auto &[riga, immagine] : immagini) {
        if (riga < 0 || riga >= g->rowCount())
            continue;
        // Stretched to the cell, centred, no margin.
        auto *cella = new QLabel;
        cella->setObjectName(u"ImmagineAnalita"_qs);
        cella->setScaledContents(true);
        cella->setAlignment(Qt::AlignCenter);
        cella->setContentsMargins(0, 0, 0, 0);
        cella->setAttribute(Qt::WA_TranslucentBackground);
        cella->setPixmap(QPixmap::fromImage(immagine));
        // The table takes ownership of the label, so nothing here deletes it.
        g->setCellWidget(riga, colonna, cella);
    }
}

void PaginaTestDroghe::MostraCassetta(const QImage &cassetta) { I_DIAReader->setPixmap(QPixmap::fromImage(cassetta)); }

void PaginaTestDroghe::ImpostaQuantitaUrina(int millilitri)
{
    // The field is looked up by name at each call, and without it the quantity is dropped
    // silently.
    if (auto *quantita = findChild<QLineEdit *>(u"MLE_QtUrina"_qs))
        quantita->setText(QString::number(millilitri));
}

// Toggles the clicked mark only. Marking "positivo" on a row already negative leaves both set
// until the user clears one.
void PaginaTestDroghe::CellaCliccata(int riga, int colonna)
{
    // Only the "negativo" and "positivo" cells take a mark.
    QTableWidgetItem *cella = colonna == kColonnaNegativo || colonna == kColonnaPositivo
                                ? ASG_SostanzeTestDroghe->item(riga, colonna)
                                : nullptr;
    if (cella)
        cella->setText(cella->text().isEmpty() ? u"X"_qs : QString());
}

// Flips each negative mark instead of setting it: a blank cell gets its "X" and a marked one loses
// it, so a second press undoes the first. Positive marks are not touched, and a row that had one
// can become doubly marked.
void PaginaTestDroghe::NegativiPredefiniti()
{
    QTableWidget *g = ASG_SostanzeTestDroghe;
    // kSostanzeSempre serves as a count and as the index of the eighth row: 8 rows are handled
    // when that row exists and is visible, otherwise 7.
    const int righe = g->rowCount() > kSostanzeSempre && !g->isRowHidden(kSostanzeSempre) ? kSostanzeSempre + 1
                                                                                        : kSostanzeSempre;
    for (int r = 0; r < righe && r < g->rowCount(); ++r) {
        QTableWidgetItem *cella = g->item(r, kColonnaNegativo);
        if (!cella) {
            cella = new QTableWidgetItem;
            g->setItem(r, kColonnaNegativo, cella);
        }
        cella->setText(cella->text() == u"X"_qs ? QString() : u"X"_qs);
    }
}

// Both reads finish before the memo is touched, so an error is reported and leaves the text as it
// was. The existing text is passed on with the new line, not replaced.
void PaginaTestDroghe::ImportaFarmaciUltimaVisita(records::TR_Dipendente &dipendente)
{
    const std::unique_ptr<records::TR_Visita> ultima = dipendente.GetUltimaVisita(u"VISITA MEDICA"_qs, QDate());
    if (!dipendente.GetUltimoErrore().isEmpty())
        return MostraErroreImportazione(core::Esito::fallito(
            u"Impossibile leggere l'ultima visita medica del dipendente."_qs, dipendente.GetUltimoErrore()));
    QString farmaci;
    // COD_VIS 0 stands for no visit; farmaci then stays empty and is still passed on below.
    if (ultima->GetCOD_VIS() != 0) {
        const records::TR_Vis_Anam_Per *anamnesi = ultima->GetAnamPer();
        if (!ultima->GetUltimoErrore().isEmpty())
            return MostraErroreImportazione(core::Esito::fallito(
                u"Impossibile leggere l'anamnesi dell'ultima visita medica."_qs, ultima->GetUltimoErrore()));
        if (anamnesi)
            farmaci = anamnesi->GetFARMACI();
    }
    if (auto *memo = Campo<QPlainTextEdit>(u"MLM_FarmaciSettPrec"_qs))
        memo->setPlainText(ConRigheAggiunte(memo->toPlainText(), {farmaci}));
}

} // namespace vorkan::forms
