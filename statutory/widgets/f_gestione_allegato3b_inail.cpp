/*
 * Loads an INAIL XML file of production units, matches each unit to a company and site of the
 * archive, and writes a new XML with the figures of the ticked ones. The grid and the loaded
 * document go together: row i is unit i, and hidden keys in the cells hold the matched company and
 * site. A file must be loaded before anything can be ticked, and a tick stays only on a row with a
 * site. The run checks and prepares each ticked company, compiles its unit into the output, then
 * writes the XML and, beside it, a text file of the inconsistencies found. A separate command
 * prints the rows that found no match.
 */
#include "statutory/widgets/f_gestione_allegato3b_inail.h"

#include "core/base/avanzamento.h"
#include "core/base/conversioni_sicure.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/documents/ufficio.h"
#include "core/files/cartelle.h"
#include "core/files/servizifile.h"
#include "core/files/widgets/sceltafile.h"
#include "statutory/associazioneinail.h"
#include "statutory/compilaunitaproduttiva.h"
#include "statutory/controlloincongruenze.h"
#include "statutory/preparazioniallegato3b.h"
#include "statutory/tabelletipologiche.h"
#include "statutory/widgets/controlli.h"
#include "statutory/widgets/documentogriglia.h"
#include "statutory/widgets/f_previstaxml2.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSaveFile>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorkan::statutory {

namespace {

using controlli::AnnoRiferimentoValido;
using controlli::CampoAnno;
using controlli::ConTesto;
using controlli::kAnnoNonValido;
using controlli::Nominato;
using controlli::Pulsante;

// The values are the grid's column numbers, so their order must follow the header labels. kColonne
// comes last and is therefore the number of columns, 6; a new column goes before it.
enum ColonnaUnita { kSel, kAzienda, kIdAssociazione, kIndirizzo, kMetodo, kStabilimento, kColonne };

// The hidden keys of a row: the company on column 0, the site (-1 without) on column 5.
constexpr int kChiaveRiga = Qt::UserRole + 1;

// Background of the site cell in rows whose unit was not matched.
const QColor kSenzaSito(Qt::red);

// Makes a read-only text cell; the flag is removed on the item itself, whatever the table's edit
// triggers are.
QTableWidgetItem *CellaUnita(const QString &testo)
{
    auto *cella = new QTableWidgetItem(testo);
    cella->setFlags(cella->flags() & ~Qt::ItemIsEditable);
    return cella;
}

// Written beside the target and renamed over it, one entry a line.
bool ScriviRighe(const QString &file, const QStringList &righe, QString &errore)
{
    // The chain stops at the first failure: commit() runs only after a complete write, and without
    // it QSaveFile leaves an existing target as it was.
    QSaveFile uscita(file);
    // The added line end also closes the last entry: "a" and "b" become "a\r\nb\r\n".
    const QByteArray dati = (righe.join(u"\r\n"_qs) + u"\r\n"_qs).toUtf8();
    if (!uscita.open(QIODevice::WriteOnly) || uscita.write(dati) != dati.size() || !uscita.commit()) {
        errore = file + u" : "_qs + uscita.errorString();
        return false;
    }
    return true;
}

} // namespace

// The preparations are held by reference and used during the run, so they must outlive the window.
TF_Gestione_Allegato3B_Inail::TF_Gestione_Allegato3B_Inail(PreparazioniAllegato3B &preparazioni, QWidget *parent)
    : QDialog(parent)
    , m_preparazioni(preparazioni)
{
    setObjectName(u"F_Gestione_Allegato3B_Inail"_qs);
    setWindowTitle(u"Generazione allegato 3B Inail"_qs);
    setStyleSheet(u"QDialog { background: white; }"_qs);

    auto *anno = ConTesto(new QLabel(this), u"Anno di riferimento"_qs, "L_AnnoRif");
    MLE_AnnoRif = CampoAnno(this);
    anno->setBuddy(MLE_AnnoRif);
    MLChB_NrDipOccNoDatLav = ConTesto(new QCheckBox(this),
                                      u"Numero dipendenti specificato dal medico perchè NON comunicati dal Datore di "
                                      "Lavoro"_qs,
                                      "MLChB_NrDipOccNoDatLav");
    MLChB_NrDipOccNoDatLav->setChecked(true);
    MLChB_ForzaDip3006_3112 = ConTesto(new QCheckBox(this),
                                       u"Imposta il nr. dip. al 30/06 e 31/12 conteggiandoli tra quelli attivi (se "
                                       "non inseriti)"_qs,
                                       "MLChB_ForzaDip3006_3112");
    MLChB_ForzaDip3006_3112->setChecked(true);
    auto *nota = ConTesto(new QLabel(this),
                          u"NOTA BENE: Per l'Inail i dipendenti sottoposti a sorveglianza comprendono sia i "
                          "dipendenti attivi al 31/12 dell'anno di riferimento, sia visitati che non visitati ed "
                          "anche quelli non attivi, ma visitati nell'anno di riferimento."_qs,
                          "Label1");
    nota->setWordWrap(true);
    QFont grassetto = nota->font();
    grassetto.setBold(true);
    nota->setFont(grassetto);

    SpeedButton1 = Pulsante(u"&Seleziona file\nInail"_qs, "SpeedButton1", this);
    SB_StampaGriglia = Pulsante(u"Stampa aziende\ncon errori"_qs, "SB_StampaGriglia", this);
    SpeedButton2 = Pulsante(u"Elabora &XML\n(1 azienda)"_qs, "SpeedButton2", this);
    SpeedButton4 = Pulsante(u"Elabora &XML\n(+ aziende)"_qs, "SpeedButton4", this);
    PSB_Esci = Pulsante(u"E&sci"_qs, "PSB_Esci", this);
    for (QToolButton *b : {SpeedButton1, SB_StampaGriglia, SpeedButton2, SpeedButton4})
        b->setAutoRaise(true);

    // Two blank rows until a file is loaded. They have no items at all, which is why the methods
    // that walk the grid test item() for null.
    ASG_Aziende = Nominato(new QTableWidget(2, kColonne, this), "ASG_Aziende");
    ASG_Aziende->setHorizontalHeaderLabels({u"Sel."_qs, u"Azienda (INAIL)"_qs, u"Id Assoc. (INAIL)"_qs,
                                            u"Indirizzo (INAIL)"_qs, u"Metodo associazione"_qs,
                                            u"Indizzo (Vorkan)"_qs});
    ASG_Aziende->setSelectionBehavior(QAbstractItemView::SelectRows);
    ASG_Aziende->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ASG_Aziende->verticalHeader()->hide();
    // Five widths for columns 0 to 4; the sixth, kStabilimento, has none because the last section
    // stretches over the space left.
    const int larghezze[] = {30, 300, 100, 285, 150};
    for (int c = 0; c < kStabilimento; ++c)
        ASG_Aziende->setColumnWidth(c, larghezze[c]);
    ASG_Aziende->horizontalHeader()->setStretchLastSection(true);

    auto *comandi = new QHBoxLayout;
    for (QToolButton *b : {SpeedButton1, SB_StampaGriglia, SpeedButton2, SpeedButton4})
        comandi->addWidget(b);
    auto *opzioni = new QVBoxLayout;
    auto *rigaAnno = new QHBoxLayout;
    rigaAnno->addWidget(anno);
    rigaAnno->addWidget(MLE_AnnoRif);
    rigaAnno->addStretch();
    opzioni->addLayout(rigaAnno);
    if (QLabel *avviso = controlli::AvvisoElencoMalattie(this))
        opzioni->addWidget(avviso);
    opzioni->addWidget(MLChB_NrDipOccNoDatLav);
    opzioni->addWidget(MLChB_ForzaDip3006_3112);
    opzioni->addWidget(nota);
    comandi->addLayout(opzioni, 1);
    comandi->addWidget(PSB_Esci);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(comandi);
    layout->addWidget(ASG_Aziende, 1);

    connect(SpeedButton1, &QToolButton::clicked, this, &TF_Gestione_Allegato3B_Inail::SelezionaFileInail);
    // The two XML buttons share one method and differ only in the flag: one company or several. It
    // is checked against the number of ticks, so the wrong button gives a message and no file.
    connect(SpeedButton2, &QToolButton::clicked, this, [this] { ElaboraXMLInail(false); });
    connect(SpeedButton4, &QToolButton::clicked, this, [this] { ElaboraXMLInail(true); });
    connect(SB_StampaGriglia, &QToolButton::clicked, this, &TF_Gestione_Allegato3B_Inail::StampaGriglia);
    SB_StampaGriglia->setEnabled(core::GetGriglieUfficio() != nullptr);
    connect(PSB_Esci, &QToolButton::clicked, this, &QDialog::accept);
    // The signal fires for any change to any cell, including those made by the code itself; hence
    // the m_riempimento flag and the tests at the top of CheckBoxCambiato.
    connect(ASG_Aziende, &QTableWidget::itemChanged, this, &TF_Gestione_Allegato3B_Inail::CheckBoxCambiato);
}

// A cancelled choice gives an empty name and ends quietly. The result of the load is ignored
// because CaricaFileInail shows its own errors.
void TF_Gestione_Allegato3B_Inail::SelezionaFileInail()
{
    const QString cartella = core::GetCartellaDesktop();
    const QString file = core::ScegliFile(this, u"Selezionare file XML INAIL"_qs, cartella, {});
    if (file.isEmpty() || !QFileInfo(file).isFile())
        return;
    (void)CaricaFileInail(file);
}

// Reads into a local document first, so a file that is too large or cannot be read leaves the
// earlier document and grid in place. From the filling of the grid onwards an error stops at the
// current row, and the rows already filled remain.
bool TF_Gestione_Allegato3B_Inail::CaricaFileInail(const QString &file)
{
    inail::TXMLComunicazioniUnitaProduttive radice;
    QString errore;
    // The size is tested before parsing. The limit is 52,428,800 bytes, and a file of exactly that
    // size still passes.
    if (QFileInfo(file).size() > 50 * 1024 * 1024) {
        core::Errore(u"Sono occorsi i seguenti : "_qs + file + u" : file più grande di 50 MB."_qs);
        return false;
    }
    if (!inail::CaricaComunicazioniUnitaProduttive(file, radice, errore)) {
        core::Errore(u"Sono occorsi i seguenti : "_qs + errore);
        return false;
    }
    m_inail = radice;
    // While this is true CheckBoxCambiato ignores the changes made by the filling. Each way out
    // below must set it back to false, or later ticks would no longer be checked against the site.
    m_riempimento = true;
    ASG_Aziende->clearContents();
    const int unita = m_inail.Conta();
    // One row for each unit, in document order. ElaboraXMLInail uses the row number as the unit's
    // index in m_inail, so sorting the grid or removing rows would pair a company with another
    // unit's data.
    ASG_Aziende->setRowCount(unita);
    try {
        for (int i = 0; i < unita; ++i) {
            const inail::TXMLUnitaProduttiva u = m_inail.Elemento(i);
            auto *sel = new QTableWidgetItem;
            sel->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
            sel->setCheckState(Qt::Unchecked);
            ASG_Aziende->setItem(i, kSel, sel);
            ASG_Aziende->setItem(i, kAzienda, CellaUnita(u.GetDescrizioneAzienda()));
            ASG_Aziende->setItem(i, kIdAssociazione, CellaUnita(u.GetIdAssociazione()));
            ASG_Aziende->setItem(i, kIndirizzo, CellaUnita(u.GetIndirizzoUnitaProduttiva()));
            AssociazioneUnitaInail a;
            if (!AssociaUnitaProduttiva(u, a, errore)) {
                m_riempimento = false;
                core::Errore(u"Sono occorsi i seguenti : "_qs + errore);
                return false;
            }
            ASG_Aziende->setItem(i, kMetodo, CellaUnita(a.metodo));
            // The site key is set on every row that gets this far, matched or not, since both
            // CheckBoxCambiato and StampaGriglia compare it with -1.
            auto *sito = CellaUnita(a.descrizioneStabilimento);
            sito->setData(kChiaveRiga, a.stabilimento);
            // Only a matched row gets the company key. ElaboraXMLInail takes a missing key as a
            // reason to skip the row, so the key must not be filled with a placeholder.
            if (a.associata())
                sel->setData(kChiaveRiga, a.azienda);
            else
                sito->setBackground(kSenzaSito);
            ASG_Aziende->setItem(i, kStabilimento, sito);
            QCoreApplication::processEvents();
        }
    } catch (const inail::ErroreXml &e) {
        m_riempimento = false;
        core::Errore(u"Sono occorsi i seguenti : "_qs + e.messaggio());
        return false;
    }
    m_riempimento = false;
    return true;
}

// Acts only when a box in the first column has just been ticked by the user; unticking is always
// allowed. A tick on a row without a site is taken back with a message.
void TF_Gestione_Allegato3B_Inail::CheckBoxCambiato(QTableWidgetItem *cella)
{
    if (m_riempimento || cella->column() != kSel || cella->checkState() != Qt::Checked)
        return;
    // A missing site cell counts as no site: a load that stopped on an error leaves such rows
    // behind.
    const QTableWidgetItem *sito = ASG_Aziende->item(cella->row(), kStabilimento);
    if (sito && sito->data(kChiaveRiga).toInt() != -1)
        return;
    // Taking the tick away raises itemChanged again; with the flag up the nested call returns at
    // once.
    m_riempimento = true;
    cella->setCheckState(Qt::Unchecked);
    m_riempimento = false;
    core::Informa(u"Stabilimento Vorkan non associato all'unità produttiva INAIL."_qs);
}

// Null cells are skipped, so the blank rows of a new window count as not ticked.
int TF_Gestione_Allegato3B_Inail::ContaAziendeSelezionate() const
{
    int n = 0;
    for (int r = 0; r < ASG_Aziende->rowCount(); ++r)
        if (const QTableWidgetItem *c = ASG_Aziende->item(r, kSel); c && c->checkState() == Qt::Checked)
            ++n;
    return n;
}

// With several ticks the last one would win; the caller uses it only after making sure there is
// exactly one. The company name is then passed through PulisciNomeFile, as it becomes a file name.
QString TF_Gestione_Allegato3B_Inail::GetNomeFileAziendaSelezionata() const
{
    QString nome;
    for (int r = 0; r < ASG_Aziende->rowCount(); ++r)
        if (const QTableWidgetItem *c = ASG_Aziende->item(r, kSel); c && c->checkState() == Qt::Checked)
            nome = ASG_Aziende->item(r, kAzienda)->text();
    return core::PulisciNomeFile(nome);
}

// The interactive half: it checks the selection and the year, asks where to save and passes the
// work to the overload with a path. Checking first spares the user a file dialog for a run that
// cannot start.
void TF_Gestione_Allegato3B_Inail::ElaboraXMLInail(bool piu)
{
    const int n = ContaAziendeSelezionate();
    if (n == 0) {
        core::Informa(u"Selezionare almeno un'azienda."_qs);
        return;
    }
    // The flag must agree with the count. One tick with the single button gives false against
    // false and goes on; three ticks with it give false against true and are refused, as is one
    // tick with the button for several.
    if (piu != (n > 1)) {
        core::Informa(u"Selezione aziende non corretto."_qs);
        return;
    }
    if (!AnnoRiferimentoValido(MLE_AnnoRif->text())) {
        core::Informa(kAnnoNonValido);
        return;
    }
    // Taken once and handed on, so the proposed XML name and the name of the inconsistencies file
    // carry the same time.
    const QDateTime istante = core::AdessoDiSistema();
    const QString proposto = piu ? u"XML_INAIL_"_qs + istante.toString(u"yyyy_MM_dd_hh_mm_ss"_qs)
                                 : GetNomeFileAziendaSelezionata();
    const QString file = core::ScegliFileDaSalvare(this, u"Seleziona il file XML scaricato dal sito INAIL"_qs,
                                                   QDir(core::GetCartellaDesktop()).filePath(proposto),
                                                   u"xml file|*.xml"_qs, u"xml"_qs);
    if (file.isEmpty()) {
        core::Informa(u"File non impostato"_qs);
        return;
    }
    // The preview opens only for a single company and only when the XML has been written.
    if (ElaboraXMLInail(piu, file, istante) && !piu)
        ApriPrevistaXMLInail(file, this);
}

// The half without dialogs for choosing files. It repeats the checks because it can be called
// directly, without the other overload. True means the XML was written, even if some companies
// were left out or the inconsistencies file failed.
bool TF_Gestione_Allegato3B_Inail::ElaboraXMLInail(bool piu, const QString &file, const QDateTime &istante)
{
    const int n = ContaAziendeSelezionate();
    if (n == 0) {
        core::Informa(u"Selezionare almeno un'azienda."_qs);
        return false;
    }
    if (piu != (n > 1)) {
        core::Informa(u"Selezione aziende non corretto."_qs);
        return false;
    }
    const std::optional<int> annoValido = AnnoRiferimentoValido(MLE_AnnoRif->text());
    if (!annoValido) {
        core::Informa(kAnnoNonValido);
        return false;
    }
    core::Avanzamento &avanzamento = core::GetAvanzamento();
    // The bar is opened for n steps, one for each ticked row handled. Every return from here on
    // must close it first.
    avanzamento.Apri(n, {});
    // One load of the disease codes for the whole run.
    const TabelleTipologiche tabelle = CaricaTabelleTipologiche(PercorsoTabelleTipologiche());
    inail::TXMLComunicazioniUnitaProduttive uscita = inail::NuovoComunicazioniUnitaProduttive();
    // Declared outside the loop, so one and the same variable goes to CompilaUnitaProduttiva for
    // each unit, together with the shared output document.
    int contatore = -1;
    int nonElaborate = 0;
    QStringList incongruenze;
    int malattieEscluse = 0;
    const int anno = *annoValido;
    try {
        // Both limits are needed, as i indexes the loaded document and the grid alike.
        for (int i = 0; i < m_inail.Conta() && i < ASG_Aziende->rowCount(); ++i) {
            const QTableWidgetItem *sel = ASG_Aziende->item(i, kSel);
            if (!sel || sel->checkState() != Qt::Checked || !sel->data(kChiaveRiga).isValid())
                continue;
            // A fresh list for each company, so that its messages do not run into the next block.
            QStringList controlli;
            // Must come before CompilaUnitaProduttiva: both work on m_dati, which is reused from
            // one company to the next, and only a true result lets the unit be compiled.
            const bool preparata = ControllaIncongruenze(m_preparazioni, sel->data(kChiaveRiga).toInt(),
                                                         ASG_Aziende->item(i, kStabilimento)->data(kChiaveRiga).toInt(),
                                                         anno, MLChB_ForzaDip3006_3112->isChecked(), {}, {}, m_dati,
                                                         controlli);
            if (preparata) {
                // A disease left out of the unit is kept in the checks file under its company, not
                // told in a box per disease during the run.
                QStringList escluse;
                CompilaUnitaProduttiva(m_dati, m_inail, i, contatore, uscita, MLChB_NrDipOccNoDatLav->isChecked(),
                                       tabelle, escluse);
                for (const QString &m : escluse)
                    controlli += m.split(u"\r\n"_qs, Qt::SkipEmptyParts);
                // Counts diseases, not lines: two entries of which one has two lines add three
                // lines to the checks and 2 to this total.
                malattieEscluse += int(escluse.size());
            }
            // Added for failed preparations too, so the reasons reach the file under the company's
            // INAIL name.
            incongruenze << BloccoIncongruenze(ASG_Aziende->item(i, kAzienda)->text(), controlli);
            if (!preparata) {
                // Nothing is written from a failed preparation.
                ++nonElaborate;
            }
            // Failed companies advance the bar as well; otherwise it would stop short of n.
            avanzamento.Aggiorna(1);
            if (!piu)
                break;
        }
    } catch (const inail::ErroreXml &e) {
        // An XML error ends the whole run before the writing step, so no output file comes from a
        // half-built document.
        avanzamento.Chiudi();
        core::Errore(e.messaggio());
        return false;
    }
    QString errore;
    // A company whose preparation failed does not hold back the others: the document is written
    // with the units compiled so far.
    const bool scritto = inail::ScriviComunicazioniUnitaProduttive(uscita, file, true, errore);
    avanzamento.Chiudi();
    if (!scritto) {
        core::Errore(errore);
        return false;
    }
    if (!incongruenze.isEmpty()) {
        // Placed in the folder of the XML just written. If this second file fails the error is
        // shown, but the run still ends as successful.
        const QString nome = u"XML_INAIL_INCONGRUENZE_"_qs + istante.toString(u"yyyy_MM_dd_hh_mm_ss"_qs);
        if (!ScriviRighe(QFileInfo(file).dir().filePath(nome), incongruenze, errore))
            core::Errore(errore);
        else
            core::Informa(u"ATTENZIONE!!! Sono stati rilevate incongruenze.\nPer vedere i dettagli controllare il "
                          "file "_qs
                          + nome);
    }
    // The two counts are added only when above zero, so a run without exclusions shows the first
    // line alone.
    QString fine = u"Elaborazione terminata."_qs;
    if (nonElaborate > 0)
        fine += u"\nAziende non elaborate per errori : %1"_qs.arg(nonElaborate);
    if (malattieEscluse > 0)
        fine += u"\nMalattie professionali non comunicate : %1"_qs.arg(malattieEscluse);
    core::Informa(fine);
    return true;
}

// Builds a separate model of the faulty rows and opens that as a document, leaving the grid on
// screen unchanged.
void TF_Gestione_Allegato3B_Inail::StampaGriglia()
{
    QStandardItemModel errori(0, 5);
    errori.setHorizontalHeaderLabels({u"Ragione sociale"_qs, u"Indirizzo INAIL"_qs, u"Metodo associazione"_qs,
                                      u"Indirizzo Vorkan"_qs, u"Errore"_qs});
    const auto testo = [this](int r, int c) {
        const QTableWidgetItem *cella = ASG_Aziende->item(r, c);
        return cella ? cella->text() : QString();
    };
    // The four columns are picked in the order of the first four headers, the reason goes in the
    // fifth. appendRow hands the items to the model, which deletes them.
    const auto aggiungi = [&](int r, const QString &errore) {
        QList<QStandardItem *> riga;
        for (int c : {kAzienda, kIndirizzo, kMetodo, kStabilimento})
            riga << new QStandardItem(testo(r, c));
        riga << new QStandardItem(errore);
        errori.appendRow(riga);
    };
    // The two tests are independent, so a row with neither method nor site is listed twice, once
    // for each reason.
    for (int r = 0; r < ASG_Aziende->rowCount(); ++r) {
        // Only the rows of a loaded file.
        const QTableWidgetItem *sito = ASG_Aziende->item(r, kStabilimento);
        if (!sito)
            continue;
        if (testo(r, kMetodo).isEmpty())
            aggiungi(r, u"Azienda non individuata in Vorkan"_qs);
        if (sito->data(kChiaveRiga).toInt() == -1)
            aggiungi(r, u"Indirizzo stabilimento non individuato"_qs);
    }
    ApriGrigliaComeDocumento(errori, core::GetCartellaTemp() + u"Aziende allegato 3B"_qs, 1, 0);
}

// The preparations are declared before the window and so destroyed after it, as its reference to
// them requires.
void ApriAllegato3BInail(QWidget *parent)
{
    PreparazioniArchivio preparazioni;
    TF_Gestione_Allegato3B_Inail finestra(preparazioni, parent);
    finestra.setWindowState(Qt::WindowMaximized);
    finestra.exec();
}

} // namespace vorkan::statutory
