/*
 * Merges duplicate entries of a base table: the user ticks the entries to drop and one to replace
 * them, and BonificaTabelleBase does the replacing. One dialog serves several tables, with its
 * texts and its data chosen by a TipoBonificaTabella. CaricaElenchi must fill both lists before
 * the window is shown. Ticks in the first list are mirrored as lines in the memo M_ManDaBonificare
 * through itemChanged, so code that changes items must either want that or block the signals.
 * Avvia reads the ticks, runs the job, writes a log and resets the selection.
 */
#include "shell/maintenance/widgets/f_bonificatabellebase.h"

#include "core/base/conversioni_sicure.h"
#include "core/base/costanti.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/codes/tabelle.h"
#include "core/files/servizifile.h"
#include "core/filters/filtri_tabelle_e_altri.h"
#include "core/identity/ricerche.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

namespace vorkan::shell {

namespace {

using core::kCrLf;

void avvisaErrori(const QStringList &righe)
{
    QString testo = u"ATTENZIONE!!! Sono occorsi i seguenti errori : "_qs + kCrLf;
    for (const QString &r : righe)
        testo += r + kCrLf;
    core::MostraMessaggio(testo, {core::mbOk}, core::TipoMessaggio::Informazioni);
}

} // namespace

// Builds the window's texts from the words in tipo. Singolare and Plurale are the same words as
// singolare and plurale with a capital first letter, for titles and captions.
TF_BonificaTabelleBase::TF_BonificaTabelleBase(const TipoBonificaTabella &tipo, QWidget *parent)
    : QDialog(parent)
    , m_tipo(tipo)
{
    setObjectName(u"F_BonificaTabelleBase"_qs);
    const QString singolare = QString::fromUtf16(tipo.singolare);
    const QString plurale = QString::fromUtf16(tipo.plurale);
    const QString Singolare = core::FormattaMaiuscolaIniziale(singolare);
    const QString Plurale = core::FormattaMaiuscolaIniziale(plurale);
    setWindowTitle(u"Bonifica "_qs + Plurale);
    ChLB_ManDaBonificare = new QListWidget(this);
    ChLB_ManDaBonificare->setObjectName(u"ChLB_ManDaBonificare"_qs);
    M_ManDaBonificare = new QPlainTextEdit(this);
    M_ManDaBonificare->setObjectName(u"M_ManDaBonificare"_qs);
    M_ManDaBonificare->setReadOnly(true);
    ChLB_ManDst = new QListWidget(this);
    ChLB_ManDst->setObjectName(u"ChLB_ManDst"_qs);
    E_Selezione = new QLineEdit(this);
    E_Selezione->setObjectName(u"E_Selezione"_qs);
    PngSpeedButton1 = new QPushButton(u"Sel."_qs, this);
    PngSpeedButton1->setObjectName(u"PngSpeedButton1"_qs);
    PSB_Avvia = new QPushButton(u"&Elabora"_qs, this);
    PSB_Avvia->setObjectName(u"PSB_Avvia"_qs);
    G_Progressione = new QProgressBar(this);
    G_Progressione->setObjectName(u"G_Progressione"_qs);
    G_Progressione->setTextVisible(false);
    // A space is put between articolo and the plural, but none between unico and the singular:
    // unico has to bring its own, so that a form ending in an apostrophe can join the word.
    Label1 = new QLabel(QStringLiteral("Selezionare %1 che si vogliono sostituire con %2 per poterle poi eliminare e "
                                       "quindi ottimizzare l'archivio.")
                            .arg(QString::fromUtf16(tipo.articolo) + u' ' + plurale,
                                 QString::fromUtf16(tipo.unico) + singolare),
                        this);
    Label1->setObjectName(u"Label1"_qs);
    Label1->setWordWrap(true);
    L_ManDaBonificare = new QLabel(Plurale + u" da bonificare (eliminare)"_qs, this);
    L_ManDaBonificare->setObjectName(u"L_ManDaBonificare"_qs);
    L_ManDst = new QLabel(Singolare + u" di destinazione"_qs, this);
    L_ManDst->setObjectName(u"L_ManDst"_qs);
    L_ManSel = new QLabel(Plurale + u" selezionate"_qs, this);
    L_ManSel->setObjectName(u"L_ManSel"_qs);

    auto *g = new QGridLayout(this);
    g->addWidget(Label1, 0, 0, 1, 3);
    g->addWidget(L_ManDaBonificare, 1, 0);
    g->addWidget(L_ManSel, 1, 1);
    g->addWidget(L_ManDst, 1, 2);
    g->addWidget(ChLB_ManDaBonificare, 2, 0);
    g->addWidget(M_ManDaBonificare, 2, 1);
    g->addWidget(ChLB_ManDst, 2, 2);
    g->addWidget(E_Selezione, 3, 0);
    g->addWidget(PngSpeedButton1, 3, 1, Qt::AlignLeft);
    g->addWidget(new QLabel(u"Progressione"_qs, this), 4, 0);
    g->addWidget(G_Progressione, 4, 1);
    g->addWidget(PSB_Avvia, 4, 2);
    resize(900, 550);

    // itemChanged is also emitted for changes made by code, not just for the user's clicks.
    connect(ChLB_ManDaBonificare, &QListWidget::itemChanged, this, &TF_BonificaTabelleBase::cambioDaBonificare);
    connect(ChLB_ManDst, &QListWidget::itemChanged, this, &TF_BonificaTabelleBase::cambioDestinazione);
    connect(PngSpeedButton1, &QPushButton::clicked, this, &TF_BonificaTabelleBase::Seleziona);
    connect(PSB_Avvia, &QPushButton::clicked, this, &TF_BonificaTabelleBase::Avvia);
}

// Puts the visible entries, sorted by description, into both lists. It adds to what is there, so
// it is meant to be called once. False means a load error, which has already been shown.
bool TF_BonificaTabelleBase::CaricaElenchi()
{
    core::TRL_Tabelle voci(m_tipo.tipo);
    // A false result without an error text isn't treated as a failure; the lists are then filled
    // with whatever was loaded, possibly nothing.
    if (!voci.Carica(core::TFiltroTabelle(), false, u"DESCRIZ"_qs) && !voci.GetUltimoErrore().isEmpty()) {
        core::MostraMessaggio(voci.GetUltimoErrore(), {core::mbOk}, core::TipoMessaggio::Errore);
        return false;
    }
    // The items belong to their list from construction, so each setting below would emit
    // itemChanged and run the two slots.
    const QSignalBlocker b1(ChLB_ManDaBonificare);
    const QSignalBlocker b2(ChLB_ManDst);
    for (int i = 0; i < voci.Conta(); ++i) {
        const auto *v = static_cast<const core::TR_Tabelle *>(voci.Elemento(i));
        if (!v->GetVISIBILE())
            continue;
        for (QListWidget *lista : {ChLB_ManDaBonificare, ChLB_ManDst}) {
            auto *item = new QListWidgetItem(v->GetDESCRIZ(), lista);
            // The code identifies the entry from here on, as two entries may share the same
            // description.
            item->setData(Qt::UserRole, v->GetCODICE());
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            // Needed even for an unticked entry: Qt draws no check box until a state has been set.
            item->setCheckState(Qt::Unchecked);
        }
    }
    return true;
}

// Keeps the memo in step with the ticks: a tick adds a line with the entry's text, an untick takes
// one away.
void TF_BonificaTabelleBase::cambioDaBonificare(QListWidgetItem *voce)
{
    QStringList righe = M_ManDaBonificare->toPlainText().split(u'\n', Qt::SkipEmptyParts);
    if (voce->checkState() == Qt::Checked) {
        righe.append(voce->text());
    } else {
        for (qsizetype i = 0; i < righe.size(); ++i) {
            if (righe.at(i).compare(voce->text(), Qt::CaseInsensitive) == 0) {
                righe.removeAt(i);
                // Only one line goes for each untick. With two ticked entries both called "Reparto
                // A" the memo holds two such lines, and one must remain for the other entry.
                break;
            }
        }
    }
    M_ManDaBonificare->setPlainText(righe.join(u'\n'));
}

// Makes the destination list behave as a single choice: ticking one entry unticks the rest.
// Unticking the chosen one is allowed and leaves no destination.
void TF_BonificaTabelleBase::cambioDestinazione(QListWidgetItem *voce)
{
    if (m_inAggiornamento || voce->checkState() != Qt::Checked)
        return;
    // Each untick below comes back into this slot, where the flag ends it at once.
    m_inAggiornamento = true;
    for (int i = 0; i < ChLB_ManDst->count(); ++i) {
        if (ChLB_ManDst->item(i) != voce)
            ChLB_ManDst->item(i)->setCheckState(Qt::Unchecked);
    }
    m_inAggiornamento = false;
}

// Ticks the entries whose whole text equals the search field, capitals included; "reparto" does
// not find "Reparto A". It stops after 1000 matches.
void TF_BonificaTabelleBase::Seleziona()
{
    int spuntate = 0;
    for (int i = 0; i < ChLB_ManDaBonificare->count() && spuntate < 1000; ++i) {
        QListWidgetItem *v = ChLB_ManDaBonificare->item(i);
        if (v->text() != E_Selezione->text())
            continue;
        ++spuntate;
        if (v->checkState() == Qt::Checked) {
            const QSignalBlocker b(ChLB_ManDaBonificare);
            M_ManDaBonificare->appendPlainText(v->text());
        } else {
            // Signals stay on here, because cambioDaBonificare is what adds the line to the memo.
            v->setCheckState(Qt::Checked);
        }
    }
}

// Codes of the ticked entries, in list order; empty if none is ticked.
QList<int> TF_BonificaTabelleBase::spuntati(const QListWidget *lista)
{
    QList<int> codici;
    for (int i = 0; i < lista->count(); ++i) {
        if (lista->item(i)->checkState() == Qt::Checked)
            codici.append(lista->item(i)->data(Qt::UserRole).toInt());
    }
    return codici;
}

// Collects the two selections, runs the replacement, then writes the log, drops the removed
// entries, reports the outcome and clears the selection. The last steps also run after a failure,
// so the window is ready for another choice.
void TF_BonificaTabelleBase::Avvia()
{
    QList<int> daBonificare = spuntati(ChLB_ManDaBonificare);
    // An empty memo is an empty selection, whatever the list shows.
    if (M_ManDaBonificare->toPlainText().trimmed().isEmpty())
        daBonificare.clear();
    const QList<int> destinazioni = spuntati(ChLB_ManDst);
    const QStringList errori = ControllaSelezioneBonifica(m_tipo, daBonificare, destinazioni);
    if (!errori.isEmpty())
        avvisaErrori(errori);
    const EsitoBonificaTabelle esito = BonificaTabelleBase(
        m_tipo, daBonificare, destinazioni,
        [this](int fatte, int totale) {
            // The maximum comes before the value, which QProgressBar would ignore if it lay
            // outside the old range.
            G_Progressione->setMaximum(totale);
            G_Progressione->setValue(fatte);
            QApplication::processEvents();
        });
    if (!esito.ok)
        avvisaErrori({esito.errore});
    QStringList righe = esito.righe;
    (void)core::SalvaTestoSuFile(righe.join(u'\n') + (righe.isEmpty() ? u""_qs : u"\n"_qs),
                                 FileLogBonificaTabelle(core::Adesso()));
    {
        const QSignalBlocker b(ChLB_ManDaBonificare);
        // Backwards, since taking out an entry moves the later ones up: after removing index 3,
        // the old 4 would be skipped by a rising counter.
        for (int i = ChLB_ManDaBonificare->count() - 1; i >= 0; --i) {
            // Only codes the run reports as removed leave the list. takeItem hands the item over
            // to the caller, hence the delete.
            if (esito.rimossi.contains(ChLB_ManDaBonificare->item(i)->data(Qt::UserRole).toInt()))
                delete ChLB_ManDaBonificare->takeItem(i);
        }
    }
    if (esito.ok)
        core::MostraMessaggio(u"Elaborazione terminata con successo"_qs, {core::mbOk},
                              core::TipoMessaggio::Informazioni);
    else
        core::MostraMessaggio(u"ATTENZIONE!!! Elaborazione terminata con ERRORI."_qs + kCrLf
                                  + u"Contattare l'assistenza."_qs,
                              {core::mbOk}, core::TipoMessaggio::Errore);
    for (QListWidget *lista : {ChLB_ManDaBonificare, ChLB_ManDst}) {
        // With signals on, each untick would rewrite the memo line by line; it is emptied in one
        // go after the loop instead.
        const QSignalBlocker b(lista);
        for (int i = 0; i < lista->count(); ++i)
            lista->item(i)->setCheckState(Qt::Unchecked);
    }
    M_ManDaBonificare->clear();
}

// Opens the window for one kind of base table. An unknown tipo gets a message and no window.
void ApriBonificaTabelleBase(int tipo, QWidget *parent)
{
    if (!core::VerificaDirittiAmministrativi())
        return;
    const TipoBonificaTabella *t = GetTipoBonificaTabella(tipo);
    if (!t) {
        core::MostraMessaggio(u"Tipo tabella base NON gestito."_qs, {core::mbOk}, core::TipoMessaggio::Errore);
        return;
    }
    TF_BonificaTabelleBase finestra(*t, parent);
    // If loading fails the error has been shown already, and a window with empty lists would be of
    // no use.
    if (finestra.CaricaElenchi())
        finestra.exec();
}

} // namespace vorkan::shell
