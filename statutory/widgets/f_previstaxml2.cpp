/*
 * Puts beside the XML text a grid in which the counters of an INAIL communication can be corrected
 * and saved. ApriFileXML shows the text through the base class, then loads the file as a tree and
 * fills the grid from its first unit. SalvaModifiche loads the tree again from NomeFileXML, writes
 * the editable rows into it, saves it and reopens the file, so both panes show what is on disk.
 * The row number ties a cell to its datum in every helper called. ApriFileXML does not set
 * NomeFileXML: the caller has to do it before a save.
 */
#include "statutory/widgets/f_previstaxml2.h"

#include "core/base/conversioni_sicure.h"
#include "core/base/notificatore.h"
#include "statutory/comunicazioniinail.h"
#include "statutory/righeprevistaxml.h"
#include "statutory/widgets/controlli.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorkan::statutory {

namespace {

using controlli::Nominato;
using namespace inail;

const QColor kEvidenza(241, 245, 250);
// Width set aside for the vertical scroll bar, which is always shown, when the columns are sized.
constexpr int kLarghezzaBarra = 16;

// Counters take digits alone.
class EditorCifre : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The pattern also accepts an empty text, which SalvaModifiche then refuses. The validator
    // belongs to the line edit and is deleted with it.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &opzione, const QModelIndex &indice) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, opzione, indice);
        if (auto *riga = qobject_cast<QLineEdit *>(editor))
            riga->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_qs), riga));
        return editor;
    }
};

// Switching off removes the background value instead of painting it white, so the cell goes back
// to the view's own colour. Both changes make the table emit itemChanged, so callers block its
// signals first.
void Evidenzia(QTableWidgetItem *cella, bool acceso)
{
    QFont carattere = cella->font();
    carattere.setBold(acceso);
    cella->setFont(carattere);
    if (acceso)
        cella->setBackground(kEvidenza);
    else
        cella->setData(Qt::BackgroundRole, QVariant());
}

// A table cell has no item until one is set, so the first fill creates it and later fills reuse it
// with its font and colour. The table owns the item.
QTableWidgetItem *Cella(QTableWidget *griglia, int riga, int colonna)
{
    QTableWidgetItem *cella = griglia->item(riga, colonna);
    if (!cella) {
        cella = new QTableWidgetItem;
        griglia->setItem(riga, colonna, cella);
    }
    return cella;
}

// messaggio names the file already.
void Errore(const QString &messaggio)
{
    core::Errore(u"Sono occorsi i seguenti : "_qs + messaggio);
}

} // namespace

TF_PrevistaXML2::TF_PrevistaXML2(QWidget *parent)
    : TF_PrevistaXML(parent)
{
    setObjectName(u"F_PrevistaXML2"_qs);
    setWindowTitle(u"Prevista XML Inail"_qs);
    Panel1 = Nominato(new QWidget(this), "Panel1");
    Panel1->setStyleSheet(u"background: white;"_qs);
    ASG_Dati = Nominato(new QTableWidget(0, 2, Panel1), "ASG_Dati");
    ASG_Dati->horizontalHeader()->hide();
    ASG_Dati->verticalHeader()->hide();
    ASG_Dati->verticalHeader()->setDefaultSectionSize(19);
    ASG_Dati->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    ASG_Dati->setColumnWidth(0, 208);
    ASG_Dati->setColumnWidth(1, 125);
    ASG_Dati->setSelectionBehavior(QAbstractItemView::SelectRows);
    ASG_Dati->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                              | QAbstractItemView::AnyKeyPressed);
    ASG_Dati->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ASG_Dati->setFont(QFont(u"Verdana"_qs));
    ASG_Dati->setItemDelegateForColumn(1, new EditorCifre(ASG_Dati));
    SB_SalvaModifiche = controlli::Pulsante(u"&Salva modifiche"_qs, "SB_SalvaModifiche", Panel1);
    SB_SalvaModifiche->setFixedHeight(53);
    SB_SalvaModifiche->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    SB_SalvaModifiche->setAutoRaise(true);
    SB_SalvaModifiche->setCursor(Qt::PointingHandCursor);
    QFont grassetto(u"Arial"_qs);
    grassetto.setBold(true);
    SB_SalvaModifiche->setFont(grassetto);
    SB_SalvaModifiche->setStyleSheet(u"color: palette(highlight);"_qs);
    auto *pannello = new QVBoxLayout(Panel1);
    pannello->setContentsMargins(0, 0, 0, 0);
    pannello->addWidget(ASG_Dati, 1);
    pannello->addWidget(SB_SalvaModifiche);
    Splitter1 = Nominato(new QSplitter(Qt::Horizontal, this), "Splitter1");
    Splitter1->setHandleWidth(6);
    // The base constructor has put WebBrowser1 straight into Corpo; it is taken out and goes into
    // the splitter, which fills its place.
    Corpo()->removeWidget(WebBrowser1);
    Splitter1->addWidget(WebBrowser1);
    Splitter1->addWidget(Panel1);
    Corpo()->addWidget(Splitter1);
    connect(Splitter1, &QSplitter::splitterMoved, this, [this] { AdattaLarghezzeColonne(); });
    connect(SB_SalvaModifiche, &QToolButton::clicked, this, [this] { (void)SalvaModifiche(); });
    // Colours the row again after an edit. Colora itself changes cells, so it has to block this
    // signal.
    connect(ASG_Dati, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *cella) { Colora(cella->row()); });
}

// The base call comes first, so a missing file is reported once, by the base class, and the tree
// is not loaded.
bool TF_PrevistaXML2::ApriFileXML(const QString &file)
{
    if (!TF_PrevistaXML::ApriFileXML(file))
        return false;
    TXMLComunicazioniUnitaProduttive radice;
    QString errore;
    if (!CaricaComunicazioniUnitaProduttive(file, radice, errore)) {
        Errore(errore);
        return false;
    }
    // Filling the cells would call Colora for each change, on rows still half written; the signals
    // stay blocked to the end and the rows are coloured by the last loop.
    const QSignalBlocker blocco(ASG_Dati);
    try {
        const TXMLUnitaProduttiva unita = radice.Elemento(0);
        // The cells of rows 0 to 203 are kept from a previous fill, so a caption once
        // highlighted stays so; the disease rows are made again.
        ASG_Dati->setRowCount(kRighePrevistaXML);
        for (int r = 0; r < kRighePrevistaXML; ++r) {
            QTableWidgetItem *didascalia = Cella(ASG_Dati, r, 0);
            QTableWidgetItem *valore = Cella(ASG_Dati, r, 1);
            didascalia->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            valore->setFlags(RigaPrevistaXMLModificabile(r) ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable
                                                            : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            didascalia->setText(DidascaliaRigaPrevistaXML(r));
            valore->setText(LeggiRigaPrevistaXML(unita, r));
            ASG_Dati->setRowHidden(r, RigaPrevistaXMLNascosta(r));
        }
        QFont fissa(u"Arial"_qs);
        fissa.setBold(true);
        ASG_Dati->item(0, 0)->setFont(fissa);
        ASG_Dati->item(0, 1)->setFont(fissa);
        const TXMLMalattieProfessionali malattie = unita.Comunicazione().MalattieProfessionali();
        // The diseases follow the fixed rows, after a heading row. With 204 fixed rows and two
        // diseases the grid has 207: the heading is row 204, the diseases 205 and 206. Without
        // diseases there is no heading either.
        const int quante = malattie.Conta();
        if (quante > 0) {
            ASG_Dati->setRowCount(kRighePrevistaXML + 1 + quante);
            Cella(ASG_Dati, kRighePrevistaXML, 0)->setText(kRigaMalattiePrevistaXML);
            for (int i = 0; i < quante; ++i) {
                const TXMLMalattia m = malattie.Elemento(i);
                Cella(ASG_Dati, kRighePrevistaXML + 1 + i, 0)->setText(DidascaliaMalattiaPrevistaXML(m));
                Cella(ASG_Dati, kRighePrevistaXML + 1 + i, 1)->setText(ValoreMalattiaPrevistaXML(m));
            }
            // Cella also creates the second cell of the heading row, which has no text; without it
            // Colora would skip that row, since it needs both cells.
            for (int r = kRighePrevistaXML; r < ASG_Dati->rowCount(); ++r)
                for (int c = 0; c < 2; ++c)
                    Cella(ASG_Dati, r, c)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        }
    } catch (const ErroreXml &e) {
        Errore(file + u" : "_qs + e.messaggio());
        return false;
    }
    for (int r = 0; r < ASG_Dati->rowCount(); ++r)
        Colora(r);
    return true;
}

// Works on a tree freshly read from disk and replaces only the editable counters, so the other
// data go back as the file has them. The disk is not touched until all the counters are in the
// tree.
bool TF_PrevistaXML2::SalvaModifiche()
{
    // An empty counter would write an empty element, which INAIL refuses.
    for (int r = 0; r < kRighePrevistaXML; ++r) {
        // Stops at the first empty counter, before anything is loaded or written, and moves the
        // selection to it. A cell without item is passed over.
        if (RigaPrevistaXMLModificabile(r) && ASG_Dati->item(r, 1) && ASG_Dati->item(r, 1)->text().isEmpty()) {
            core::MostraMessaggio(u"Inserire un valore in \""_qs + DidascaliaRigaPrevistaXML(r) + u"\"."_qs, {core::mbOk},
                                  core::TipoMessaggio::Errore);
            ASG_Dati->setCurrentCell(r, 1);
            return false;
        }
    }
    TXMLComunicazioniUnitaProduttive radice;
    QString errore;
    if (!CaricaComunicazioniUnitaProduttive(NomeFileXML, radice, errore)) {
        Errore(errore);
        return false;
    }
    try {
        // The same unit that ApriFileXML shows; any others in the file are left as they are.
        const TXMLUnitaProduttiva unita = radice.Elemento(0);
        for (int r = 0; r < kRighePrevistaXML; ++r)
            if (RigaPrevistaXMLModificabile(r) && ASG_Dati->item(r, 1))
                ScriviRigaPrevistaXML(unita, r, ASG_Dati->item(r, 1)->text());
    } catch (const ErroreXml &e) {
        Errore(NomeFileXML + u" : "_qs + e.messaggio());
        return false;
    }
    if (!ScriviComunicazioniUnitaProduttive(radice, NomeFileXML, false, errore)) {
        Errore(errore);
        return false;
    }
    // Refreshes both the text and the grid from the saved file. The result is that of the
    // reopening, so false here comes after a write that succeeded.
    return ApriFileXML(NomeFileXML);
}

// Fixed rows that cannot be edited are left alone; the disease rows and their heading are always
// highlighted.
void TF_PrevistaXML2::Colora(int riga)
{
    QTableWidgetItem *didascalia = ASG_Dati->item(riga, 0);
    QTableWidgetItem *valore = ASG_Dati->item(riga, 1);
    if (!didascalia || !valore)
        return;
    // Evidenzia changes the font and background, which emits itemChanged and would call this
    // method again without end. The blocker restores the state it found, so inside ApriFileXML the
    // signals stay blocked.
    const QSignalBlocker blocco(ASG_Dati);
    if (riga >= kRighePrevistaXML) {
        Evidenzia(didascalia, true);
        Evidenzia(valore, true);
    } else if (RigaPrevistaXMLModificabile(riga)) {
        // A counter changed from 0 to 3 lights value and caption; put back to 0, the value goes
        // plain and the caption stays lit.
        const bool positivo = core::ConvertiStringaIntero(valore->text()) > 0;
        Evidenzia(valore, positivo);
        // The caption keeps the highlight once it had it.
        if (positivo)
            Evidenzia(didascalia, true);
    }
}

// Gives the text six tenths of the width: in a window 1000 wide the text gets 600, the handle 6
// and the grid panel 394. The columns are adapted explicitly because setSizes does not emit
// splitterMoved.
void TF_PrevistaXML2::FormResize()
{
    const int larghezza = int(P_Top->width() * 0.6);
    Splitter1->setSizes({larghezza, std::max(0, width() - larghezza - Splitter1->handleWidth())});
    AdattaLarghezzeColonne();
}

// Shares the width between the two columns, less the scroll bar and 5 pixels of slack. A grid 394
// wide gives 189 to the captions and 184 to the values.
void TF_PrevistaXML2::AdattaLarghezzeColonne()
{
    const int griglia = ASG_Dati->width();
    const int prima = (griglia - kLarghezzaBarra) / 2;
    ASG_Dati->setColumnWidth(0, prima);
    ASG_Dati->setColumnWidth(1, std::max(0, griglia - prima - kLarghezzaBarra - 5));
}

// Each resize applies the six-tenths split again, so a position the user gave to the splitter
// lasts until the window next changes size.
void TF_PrevistaXML2::resizeEvent(QResizeEvent *evento)
{
    TF_PrevistaXML::resizeEvent(evento);
    FormResize();
}

// NomeFileXML is set before the window runs because SalvaModifiche reads and writes that path.
// When the file cannot be opened the message has already been shown, and the window does not
// appear.
void ApriPrevistaXMLInail(const QString &file, QWidget *parent)
{
    TF_PrevistaXML2 finestra(parent);
    finestra.NomeFileXML = file;
    if (!finestra.ApriFileXML(file))
        return;
    finestra.FormResize();
    finestra.setWindowState(Qt::WindowMaximized);
    finestra.exec();
}

} // namespace vorkan::statutory
