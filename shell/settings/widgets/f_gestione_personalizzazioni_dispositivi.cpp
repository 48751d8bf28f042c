// The instrument, scanner and signature tabs of the settings window: their groups, the
// switches that enable them, and the file and folder choosers.
#include "shell/settings/widgets/f_gestione_personalizzazioni.h"
#include "shell/settings/widgets/impaginazioneschede.h"

#include "core/files/widgets/sceltafile.h"
#include "core/ui/aiutiinput.h"
#include "records/settings/personalizzazioni.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

namespace vorkan::shell {

// Builds the tab pages for instruments, scanner, signature and health card, and fills their path
// fields from file and folder choosers. Controls are made with the getter and setter of their
// column; the macros paste both from one bare column name, so a misspelt column does not compile.
// Controls that follow a switch are gathered in a local list, and the finished list is handed to
// gruppo together with the check box. Choosers change just the text of a field; the record is
// written later, through the bound setters. MAESTRO_TYPE and SCANNER_NAME have no plain field, so
// lega binds them with lambdas over m_maestro and m_scanner.
#define VORKAN_CASELLA(colonna, testo) casella(QString::fromLatin1(#colonna), testo, &P::Get##colonna, &P::Set##colonna)
// A text column whose value is shown only while the group's switch is on.
#define VORKAN_CAMPO_SE(colonna, interruttore)                                                                      \
    campo(QString::fromLatin1(#colonna), 0, &P::Get##colonna, &P::Set##colonna, false, &P::Get##interruttore)
// Passes no condition, unlike VORKAN_CAMPO_SE, so the stored text is shown on loading even while
// the switch of its box is off. Use it where a path must stay visible with the device disabled.
#define VORKAN_CAMPO(colonna, rifila) campo(QString::fromLatin1(#colonna), 0, &P::Get##colonna, &P::Set##colonna, rifila)

namespace {

// A group box with a grid for its rows.
QGridLayout *Riquadro(QWidget *scheda, QVBoxLayout *colonna, const QString &titolo)
{
    // The box is a child of the page, and the grid, constructed with the box as its parent,
    // becomes that box's layout. Callers can therefore reuse one grid pointer for box after box
    // without losing the earlier ones.
    auto *g = new QGroupBox(titolo, scheda);
    colonna->addWidget(g);
    return new QGridLayout(g);
}

} // namespace

// Lets the user pick a file and stores either its path or, with soloCartella, the folder that
// holds it. Picking C:/AC/console.exe stores C:/AC/console.exe normally and C:/AC with
// soloCartella; the filter then serves just to show a file that identifies the right folder.
void TF_Gestione_Personalizzazioni::scegliFile(QLineEdit *campo, const QString &filtro, bool soloCartella)
{
    // Starts in the folder of the named file (or the named folder) when it exists.
    const QString testo = campo->text().trimmed();
    // Stays empty when the field is blank or names something that does not exist, so the chooser
    // gets no starting folder.
    QString inizio;
    if (!testo.isEmpty()) {
        const QFileInfo info(testo);
        // The kind of path must match the mode: a field that stores a folder is tested as a
        // folder, one that stores a file as a file. For a file the dialog starts in the folder
        // containing it, for a folder in that folder itself.
        if (soloCartella ? info.isDir() : info.isFile())
            inizio = soloCartella ? info.absoluteFilePath() : info.absolutePath();
    }
    const QString scelto = core::ScegliFile(this, {}, inizio, filtro);
    // A cancelled dialog returns an empty string, and a name that is not an existing file is
    // refused too; in both cases the field keeps its text.
    if (scelto.isEmpty() || !QFileInfo(scelto).isFile())
        return;
    campo->setText(soloCartella ? QFileInfo(scelto).absolutePath() : scelto);
}

// Leaves the writing of the field to ScegliCartellaInEdit. Use scegliCartellaBarra instead for a
// column whose path has to end with a separator.
void TF_Gestione_Personalizzazioni::scegliCartella(QLineEdit *campo, const QString &titolo)
{
    core::ScegliCartellaInEdit(this, titolo, campo);
}

void TF_Gestione_Personalizzazioni::scegliCartellaBarra(QLineEdit *campo)
{
    const QString attuale = campo->text();
    const QString scelta = core::ScegliCartella(this, {}, attuale);
    if (scelta.isEmpty() || scelta == attuale)
        return;
    campo->setText(scelta.endsWith(QDir::separator()) ? scelta : scelta + QDir::separator());
}

// The grid pointer g is moved to a new box for each instrument, and row numbers start again from 0
// there. Spiro2000 and Cosmed tie controls to their switch through gruppo; the check boxes of the
// other two boxes stand alone.
QWidget *TF_Gestione_Personalizzazioni::schedaSpirometri()
{
    auto *s = new QWidget(this);
    s->setObjectName(u"TS_Spirometri"_qs);
    auto *v = new QVBoxLayout(s);

    QGridLayout *g = Riquadro(s, v, u"Spiro2000"_qs);
    QCheckBox *spiro = VORKAN_CASELLA(GEST_SPIRO2000, u"Gestisci Medikro / Spiro2000"_qs);
    g->addWidget(spiro, 0, 0, 1, 3);
    QList<QWidget *> gruppoSpiro;
    QLineEdit *db = VORKAN_CAMPO_SE(PATH_SPIRO2000, GEST_SPIRO2000);
    // The lambda copies the pointer db, not a reference to it: the local variable is gone when the
    // button is clicked, while the field lives as long as the window. The other chooser lambdas
    // follow the same rule.
    riga(g, 1, u"Database Spiro2000"_qs, db,
         scelta(u"PSB_PATH_SPIRO2000"_qs, [this, db] { scegliFile(db, u"Access File|*.mdb"_qs); }), &gruppoSpiro);
    int r = 2;
    // The braced list needs one tuple type for both entries, so the two columns must keep the same
    // integer type and the same accessor signatures. Rows run on from r = 2: male code in row 2,
    // female code in row 3, which leaves r = 4 for the Pdf folder below.
    for (const auto &[colonna, etichetta, leggi, scrivi] :
         {std::tuple{u"SESSOM_SPIRO2000"_qs, u"Codice Sesso Maschile"_qs, &P::GetSESSOM_SPIRO2000,
                     &P::SetSESSOM_SPIRO2000},
          std::tuple{u"SESSOF_SPIRO2000"_qs, u"Codice Sesso Femminile"_qs, &P::GetSESSOF_SPIRO2000,
                     &P::SetSESSOF_SPIRO2000}}) {
        QLineEdit *e = campoIntero(colonna, 1, leggi, scrivi, &P::GetGEST_SPIRO2000);
        core::ApplicaFiltroTasti(e, core::FiltroTasti::NumeroIntero);
        riga(g, r++, etichetta, e);
    }
    // Bound without a condition and kept out of gruppoSpiro, so the Pdf folder does not depend on
    // the GEST_SPIRO2000 switch.
    QLineEdit *pdf = VORKAN_CAMPO(SPIRO2000_PDF, false);
    riga(g, r, u"Cartella Pdf"_qs, pdf, scelta(u"PSB_SPIRO2000_PDF"_qs, [this, pdf] {
             scegliCartella(pdf, u"Selezionare la cartella Pdf per Spiro2000"_qs);
         }));
    // Called after the last row was added because gruppo takes the list by value: a control
    // appended to gruppoSpiro later would not follow the switch.
    gruppo(spiro, gruppoSpiro);

    g = Riquadro(s, v, u"WinSpiroPro"_qs);
    g->addWidget(VORKAN_CASELLA(GEST_WINSPIROPRO, u"Gestisci MIR / WinSpiroPro"_qs), 0, 0, 1, 3);
    QLineEdit *win = VORKAN_CAMPO(WINSPIROPRO_PDF, false);
    riga(g, 1, u"Cartella Pdf"_qs, win, scelta(u"PSB_WINSPIROPRO_PDF"_qs, [this, win] {
             scegliCartella(win, u"Selezionare la cartella Pdf per WinSpiroPro"_qs);
         }));

    g = Riquadro(s, v, u"Cosmed"_qs);
    QCheckBox *cosmed = VORKAN_CASELLA(GEST_COSMED, u"Gestisci Cosmed"_qs);
    g->addWidget(cosmed, 0, 0, 1, 3);
    QList<QWidget *> gruppoCosmed;
    QLineEdit *gdt = VORKAN_CAMPO_SE(PATH_COSMED, GEST_COSMED);
    riga(g, 1, u"Percorso cartella gestione GDT"_qs, gdt,
         scelta(u"PSB_PATH_COSMED"_qs, [this, gdt] { scegliCartellaBarra(gdt); }), &gruppoCosmed);
    // Written out in full because VORKAN_CASELLA cannot pass a condition. With GEST_COSMED as the
    // condition, the stored value is shown just while Cosmed is on.
    QCheckBox *allega = casella(u"PDF_COSMED"_qs, u"Allega PDF Cosmed"_qs, &P::GetPDF_COSMED, &P::SetPDF_COSMED,
                                &P::GetGEST_COSMED);
    g->addWidget(allega, 2, 0, 1, 3);
    // This check box is placed directly on the grid and not through riga, which receives the list
    // as an argument, so it has to be added to the group by hand.
    gruppoCosmed << allega;
    gruppo(cosmed, gruppoCosmed);

    g = Riquadro(s, v, u"MIR Spiro"_qs);
    g->addWidget(VORKAN_CASELLA(GES_MIRSPIRO, u"Gestisci MIR / WinSpiroPro"_qs), 0, 0);
    g->addWidget(VORKAN_CASELLA(MIRSPIRO_PDF, u"Importa anche il  referto Pdf"_qs), 1, 0);
    v->addStretch(1);
    return s;
}

// Each audiometer has its own switch, its own list and one gruppo call. The path fields are
// conditioned on the same switch column as the box they sit in; keep the two in step when moving a
// row to another box.
QWidget *TF_Gestione_Personalizzazioni::schedaAudiometri()
{
    auto *s = new QWidget(this);
    s->setObjectName(u"TS_Audiometri"_qs);
    auto *v = new QVBoxLayout(s);

    QGridLayout *g = Riquadro(s, v, u"AudioConsole"_qs);
    QCheckBox *console = VORKAN_CASELLA(GEST_AUDIOCONSOLE, u"Gestisci InMedico / AudioConsole"_qs);
    g->addWidget(console, 0, 0, 1, 3);
    QList<QWidget *> gruppoConsole;
    QLineEdit *appl = VORKAN_CAMPO_SE(PATH_AUDIOCONSOLE_APPL, GEST_AUDIOCONSOLE);
    // The final true asks for the folder: the user points at the program file, and the field
    // receives the directory containing it.
    riga(g, 1, u"Percorso programma AudioConsole"_qs, appl,
         scelta(u"PSB_PATH_AUDIOCONSOLE_APPL"_qs, [this, appl] { scegliFile(appl, u"Exe File|*.exe"_qs, true); }),
         &gruppoConsole);
    QLineEdit *xml = VORKAN_CAMPO_SE(PATH_AUDIOCONSOLE_XML, GEST_AUDIOCONSOLE);
    // An existing .xml file has to be picked even though the column holds a folder. Choosing
    // D:/Scambio/esame.xml stores D:/Scambio.
    riga(g, 2, u"Percorso scambio XML2 AudioConsole"_qs, xml,
         scelta(u"PSB_PATH_AUDIOCONSOLE_XML"_qs, [this, xml] { scegliFile(xml, u"XML File|*.xml"_qs, true); }),
         &gruppoConsole);
    QLineEdit *db = VORKAN_CAMPO_SE(PATH_AUDIOCONSOLE_DB, GEST_AUDIOCONSOLE);
    // Here the database file itself is stored, so soloCartella is left at false.
    riga(g, 3, u"Database AudioConsole"_qs, db,
         scelta(u"PSB_PATH_AUDIOCONSOLE_DB"_qs, [this, db] { scegliFile(db, u"Access File|*.mdb"_qs); }),
         &gruppoConsole);
    QLineEdit *pdf = VORKAN_CAMPO_SE(AUDIOCONSOLE_PDF, GEST_AUDIOCONSOLE);
    riga(g, 4, u"Percorso Pdf"_qs, pdf, scelta(u"PSB_AUDIOCONSOLE_PDF"_qs, [this, pdf] {
             scegliCartella(pdf, u"Selezionare la cartella Pdf per AudioConsole"_qs);
         }));
    gruppo(console, gruppoConsole);

    g = Riquadro(s, v, u"Amplifon - Daisy"_qs);
    QCheckBox *daisy = VORKAN_CASELLA(GEST_DAISY, u"Gestisci Amplifon - Daisy"_qs);
    g->addWidget(daisy, 0, 0, 1, 3);
    QList<QWidget *> gruppoDaisy;
    QLineEdit *daisyPdf = VORKAN_CAMPO_SE(DAISY_PDF, GEST_DAISY);
    riga(g, 1, u"Cartella Pdf"_qs, daisyPdf, scelta(u"PSB_DAISY_PDF"_qs, [this, daisyPdf] {
             scegliCartella(daisyPdf, u"Selezionare la cartella Pdf per Daisy"_qs);
         }),
         &gruppoDaisy);
    gruppo(daisy, gruppoDaisy);

    g = Riquadro(s, v, u"Inventis - Maestro"_qs);
    QCheckBox *maestro = VORKAN_CASELLA(GEST_MAESTRO, u"Gestisci Inventis - Maestro"_qs);
    g->addWidget(maestro, 0, 0, 1, 3);
    QList<QWidget *> gruppoMaestro;
    QLineEdit *exe = VORKAN_CAMPO_SE(MAESTRO_EXE, GEST_MAESTRO);
    riga(g, 1, u"Percorso completo file Maestro.Exe"_qs, exe,
         scelta(u"PSB_MAESTRO_EXE"_qs, [this, exe] { scegliFile(exe, u"Exe File|*.exe"_qs); }), &gruppoMaestro);
    auto *tipo = new QGroupBox(u"Tipo esportazione"_qs, s);
    tipo->setObjectName(u"GB_MAESTRO_TYPE"_qs);
    auto *ht = new QHBoxLayout(tipo);
    m_maestro = new QButtonGroup(this);
    for (const auto &[testo, codice] : {std::pair{u"PDF"_qs, u"P"_qs}, {u"XML"_qs, u"X"_qs}}) {
        auto *b = new QRadioButton(testo, tipo);
        b->setObjectName(u"RB_MAESTRO_TYPE_"_qs + codice);
        // The letter kept in MAESTRO_TYPE travels with the button as a property. Loading and
        // saving both compare or copy this property, so the visible caption can change without
        // touching stored values.
        b->setProperty("codice", codice);
        m_maestro->addButton(b);
        ht->addWidget(b);
        m_tasti << b;
    }
    // The group box is entered for the column because two buttons share it and neither alone
    // stands for its value.
    m_controlli.insert(u"MAESTRO_TYPE"_qs, tipo);
    lega(
        u"MAESTRO_TYPE"_qs,
        [this](const P &p) {
            // No choice for another stored letter: the group is exclusive, so clear it first.
            m_maestro->setExclusive(false);
            // A button is checked when the Maestro switch is on and its letter equals the stored
            // one. Stored "X" with the switch on checks XML; with the switch off, or with a letter
            // other than P and X, neither button is checked.
            for (QAbstractButton *b : m_maestro->buttons())
                b->setChecked(p.GetGEST_MAESTRO() && b->property("codice").toString() == p.GetMAESTRO_TYPE());
            m_maestro->setExclusive(true);
        },
        [this](P &p) {
            // With neither button checked there is no pointer to read, and an empty string is
            // written to the column.
            QAbstractButton *b = m_maestro->checkedButton();
            p.SetMAESTRO_TYPE(b ? b->property("codice").toString() : QString());
        });
    g->addWidget(tipo, 2, 0, 1, 3);
    // One entry covers both radio buttons, since disabling a Qt widget also disables its children.
    gruppoMaestro << tipo;
    int r = 3;
    for (const auto &[colonna, etichetta, leggi, scrivi] :
         {std::tuple{u"MAESTRO_VERS"_qs, u"Versione"_qs, &P::GetMAESTRO_VERS, &P::SetMAESTRO_VERS},
          std::tuple{u"MAESTRO_SUBVERS"_qs, u"Sottoversione"_qs, &P::GetMAESTRO_SUBVERS, &P::SetMAESTRO_SUBVERS}}) {
        QLineEdit *e = campoIntero(colonna, 3, leggi, scrivi);
        // Gives the field a number to show before a record has been loaded into it.
        e->setText(u"0"_qs);
        riga(g, r++, etichetta, e);
    }
    gruppo(maestro, gruppoMaestro);
    v->addStretch(1);
    return s;
}

// Rows that pass nullptr as the button have no chooser and are typed by hand; the nullptr is
// needed because the group list comes after the button among riga's parameters.
QWidget *TF_Gestione_Personalizzazioni::schedaEcg()
{
    auto *s = new QWidget(this);
    s->setObjectName(u"TS_Ecg"_qs);
    auto *v = new QVBoxLayout(s);

    QGridLayout *g = Riquadro(s, v, u"Cardioline - TouchECG"_qs);
    QCheckBox *touch = VORKAN_CASELLA(GEST_TOUCHECG, u"Gestisci Cardioline - TouchEcg"_qs);
    g->addWidget(touch, 0, 0, 1, 3);
    QList<QWidget *> gruppoTouch;
    riga(g, 1, u"Percorso per avvio programma TouchEcg"_qs, VORKAN_CAMPO_SE(PATH_TOUCHECG_APPLICATION, GEST_TOUCHECG),
         nullptr, &gruppoTouch);
    QLineEdit *gdt = VORKAN_CAMPO_SE(PATH_TOUCHECG_PATIENT_GDT, GEST_TOUCHECG);
    riga(g, 2, u"Percorso esportazione GDT"_qs, gdt, scelta(u"PSB_PATH_TOUCHECG_PATIENT_GDT"_qs, [this, gdt] {
             scegliCartella(gdt, u"Selezionare la cartella dove scaricare il file PATIENT.GDT"_qs);
         }),
         &gruppoTouch);
    QLineEdit *pdf = VORKAN_CAMPO_SE(PATH_TOUCHECG_EXAM_PDF, GEST_TOUCHECG);
    riga(g, 3, u"Percorso esame in formato Pdf"_qs, pdf, scelta(u"PSB_PATH_TOUCHECG_EXAM_PDF"_qs, [this, pdf] {
             scegliCartella(pdf, u"Selezionare la cartella dove recuperare l'esame in formato pdf"_qs);
         }),
         &gruppoTouch);
    gruppo(touch, gruppoTouch);

    g = Riquadro(s, v, u"EDAN - ECG (SE-1515)"_qs);
    QCheckBox *edan = VORKAN_CASELLA(GEST_EDANECG, u"Gestisci EDAN - Ecg"_qs);
    g->addWidget(edan, 0, 0, 1, 3);
    QList<QWidget *> gruppoEdan;
    riga(g, 1, u"Percorso completo file GDT paziente"_qs, VORKAN_CAMPO_SE(PATH_EDANECG_FILE_GDT_DIP, GEST_EDANECG),
         nullptr, &gruppoEdan);
    QLineEdit *referto = VORKAN_CAMPO_SE(PATH_EDANECG_PATH_PDF, GEST_EDANECG);
    riga(g, 2, u"Percorso esportazione referto PDF"_qs, referto,
         scelta(u"PSB_PATH_EDANECG_PATH_PDF"_qs, [this, referto] {
             scegliCartella(referto, u"Selezionare la cartella dei referti PDF di EDAN"_qs);
         }),
         &gruppoEdan);
    // Despite TOUCHECG in its name, this column belongs to the EDAN box: it is conditioned on
    // GEST_EDANECG and follows the edan switch.
    riga(g, 3, u"\"Espressione\" referto PDF"_qs, VORKAN_CAMPO_SE(PATH_TOUCHECG_PDF_REGEX, GEST_EDANECG), nullptr,
         &gruppoEdan);
    gruppo(edan, gruppoEdan);
    v->addStretch(1);
    return s;
}

// Builds the scanner list empty; the names of the attached scanners are added elsewhere. They have
// to be there before the binding below runs, because it adds a stored name that it cannot find.
QWidget *TF_Gestione_Personalizzazioni::schedaScanner()
{
    auto *s = new QWidget(this);
    s->setObjectName(u"TS_Scanner"_qs);
    auto *v = new QVBoxLayout(s);
    auto *g = new QGridLayout;
    v->addLayout(g);
    m_scanner = new QComboBox(s);
    m_scanner->setObjectName(u"CMB_SCANNER_NAME"_qs);
    registra(u"SCANNER_NAME"_qs, m_scanner);
    lega(
        u"SCANNER_NAME"_qs,
        [this](const P &p) {
            // A scanner not attached to this computer stays chosen, so that saving keeps it.
            const QString nome = p.GetSCANNER_NAME();
            // findText matches the whole name and its case by default. A stored name that is
            // missing gives -1, is appended, and is then found at the last position; an empty name
            // adds no entry.
            if (!nome.isEmpty() && m_scanner->findText(nome) < 0)
                m_scanner->addItem(nome);
            // For an empty stored name findText normally gives -1, which leaves the list without a
            // choice; currentText is then empty, and saving writes an empty name again.
            m_scanner->setCurrentIndex(m_scanner->findText(nome));
        },
        [this](P &p) { p.SetSCANNER_NAME(m_scanner->currentText()); });
    riga(g, 0, u"Scanner"_qs, m_scanner);
    QLineEdit *dpi[2];
    int r = 1;
    for (const auto &[colonna, etichetta, leggi, scrivi] :
         {std::tuple{u"SCANNER_DPIX"_qs, u"Dpi X"_qs, &P::GetSCANNER_DPIX, &P::SetSCANNER_DPIX},
          std::tuple{u"SCANNER_DPIY"_qs, u"Dpi Y"_qs, &P::GetSCANNER_DPIY, &P::SetSCANNER_DPIY}}) {
        QLineEdit *e = campoIntero(colonna, 3, leggi, scrivi);
        e->setText(u"0"_qs);
        // r counts grid rows from 1, so the array index is r - 1: Dpi X goes to row 1 and dpi[0],
        // Dpi Y to row 2 and dpi[1]. The array has two places, so another tuple in the list needs
        // a larger one.
        dpi[r - 1] = e;
        riga(g, r++, etichetta, e);
    }
    // Offers 96 dpi when a scanner is chosen and no resolution was set. Both fields must read
    // exactly "0": 0 and 0 become 96 and 96, while 0 and 200 stay as they are. Changes made while
    // m_caricamento is set are ignored, so that showing the stored scanner does not replace stored
    // zeros. The pointers are copied out of dpi, which ends with this method.
    connect(m_scanner, &QComboBox::currentIndexChanged, this, [this, x = dpi[0], y = dpi[1]] {
        if (m_caricamento)
            return;
        if (x->text() == u"0"_qs && y->text() == u"0"_qs) {
            x->setText(u"96"_qs);
            y->setText(u"96"_qs);
        }
    });
    v->addWidget(VORKAN_CASELLA(SCANNER_DIALOG, u"Visualizza Dialog scanner per la scansione"_qs));
    v->addStretch(1);
    return s;
}

// The path fields here are bound without a condition, so they show their stored text with the
// switch off. SmartSign and SignPro still tie controls to their check box through gruppo.
QWidget *TF_Gestione_Personalizzazioni::schedaFirma()
{
    auto *s = new QWidget(this);
    s->setObjectName(u"TS_Firma"_qs);
    auto *v = new QVBoxLayout(s);
    // Captured by copy in the chooser lambdas, which run long after this local has gone.
    const QString applicazione = u"Applicazione|*.exe"_qs;

    QGridLayout *g = Riquadro(s, v, u"SmartSign (IT WORKING)"_qs);
    QCheckBox *smart = VORKAN_CASELLA(GEST_FEA_SMART, u"Gestisci SmartSign"_qs);
    g->addWidget(smart, 0, 0, 1, 3);
    QList<QWidget *> gruppoSmart;
    QLineEdit *fea = VORKAN_CAMPO(PATH_FEA_SMART, false);
    riga(g, 1, u"Percorso FEA.exe"_qs, fea,
         scelta(u"PSB_PATH_FEA_SMART"_qs, [this, fea, applicazione] { scegliFile(fea, applicazione); }), &gruppoSmart);
    gruppo(smart, gruppoSmart);

    g = Riquadro(s, v, u"Firma diretta con tavoletta Wacom"_qs);
    g->addWidget(VORKAN_CASELLA(FIR_WAC, u"Gestisci firma diretta con tavoletta Wacom "_qs), 0, 0);
    g->addWidget(VORKAN_CASELLA(FIR_WAW, u"Gestisci firma diretta con tavoletta Wacom  (WILL)"_qs), 1, 0);

    g = Riquadro(s, v, u"SignPro (Wacom)"_qs);
    QCheckBox *signpro = VORKAN_CASELLA(GEST_FEA_SIGNPRO, u"Gestisci SignPro"_qs);
    g->addWidget(signpro, 0, 0, 1, 3);
    QList<QWidget *> gruppoSignpro;
    QLineEdit *sp = VORKAN_CAMPO(PATH_FEA_SIGNPRO, false);
    riga(g, 1, u"Percorso SignoPro.exe"_qs, sp,
         scelta(u"PSB_PATH_FEA_SIGNPRO"_qs, [this, sp, applicazione] { scegliFile(sp, applicazione); }),
         &gruppoSignpro);
    riga(g, 2, u"Percorso file pdf Terminal Server"_qs, VORKAN_CAMPO(PATH_WACOM_TER_SER, true));
    gruppo(signpro, gruppoSignpro);

    g = Riquadro(s, v, u"FirmaCerta"_qs);
    g->addWidget(VORKAN_CASELLA(GES_FIRMACERTA, u"FirmaCerta"_qs), 0, 0, 1, 3);
    // No gruppo call is made for this box, so the program path and both certificate paths are
    // independent of the GES_FIRMACERTA check box.
    QLineEdit *fc = VORKAN_CAMPO(PAT_FIRMACERTA, true);
    riga(g, 1, u"Percorso fcsign.exe"_qs, fc,
         scelta(u"PSB_PAT_FIRMACERTA"_qs, [this, fc, applicazione] { scegliFile(fc, applicazione); }));
    riga(g, 2, u"Percorso certificato (.fctsk)"_qs, VORKAN_CAMPO(FIRMACERTA_CERT, true));
    riga(g, 3, u"Percorso certificato (.pem)"_qs, VORKAN_CAMPO(FIRMACERTA_PEM, true));
    v->addStretch(1);
    return s;
}

// Two loading styles meet on this tab. DIA Reader and DIANA show their stored paths whatever the
// switch says, while Mini Drug Scan and DxLink bind their fields with the switch as a condition.
QWidget *TF_Gestione_Personalizzazioni::schedaDrugTest()
{
    auto *s = new QWidget(this);
    s->setObjectName(u"TS_DrugTest"_qs);
    auto *v = new QVBoxLayout(s);
    const QString applicazione = u"Applicazione|*.exe"_qs;

    QGridLayout *g = Riquadro(s, v, u"DIA Reader"_qs);
    QCheckBox *dia = VORKAN_CASELLA(GES_DIA_READER, u"Gestisci DIA Reader"_qs);
    g->addWidget(dia, 0, 0, 1, 3);
    QList<QWidget *> gruppoDia;
    QLineEdit *install = VORKAN_CAMPO(DIA_PATH_INSTALL, false);
    riga(g, 1, u"Percorso installazione LateralFlowReader.exe"_qs, install,
         scelta(u"PSB_DIA_PATH_INSTALL"_qs, [this, install, applicazione] { scegliFile(install, applicazione); }),
         &gruppoDia);
    QLineEdit *esporta = VORKAN_CAMPO(DIA_PATH_EXPORT, false);
    // Uses the variant that closes the path with a separator, unlike the report folders further
    // down.
    riga(g, 2, u"Percorso principale Skannex\\LaterFlowReader per esportazioni"_qs, esporta,
         scelta(u"PSB_DIA_PATH_EXPORT"_qs, [this, esporta] { scegliCartellaBarra(esporta); }), &gruppoDia);
    QCheckBox *diaPdf = VORKAN_CASELLA(DIA_PDF, u"Importa anche Pdf"_qs);
    g->addWidget(diaPdf, 3, 0, 1, 3);
    gruppoDia << diaPdf;
    // The false keeps the enabling rule from running at opening, so these controls start as they
    // were built and the switch governs them from then on. DIANA below does the same.
    gruppo(dia, gruppoDia, false);

    g = Riquadro(s, v, u"Mini Drug Scan"_qs);
    QCheckBox *mds = VORKAN_CASELLA(GEST_MDS, u"Gestisci Mini Drug Scan"_qs);
    g->addWidget(mds, 0, 0, 1, 3);
    QList<QWidget *> gruppoMds;
    QLineEdit *report = VORKAN_CAMPO_SE(PATH_MDS, GEST_MDS);
    riga(g, 1, u"Percorso report"_qs, report, scelta(u"PSB_PATH_MDS"_qs, [this, report] {
             scegliCartella(report, u"Selezionare la cartella Report di MiniDrugScan"_qs);
         }),
         &gruppoMds);
    riga(g, 2, u"Modalità denominazione report"_qs, VORKAN_CAMPO_SE(REP_STX, GEST_MDS), nullptr, &gruppoMds);
    riga(g, 3, u"Modalità denominazione verbale"_qs, VORKAN_CAMPO_SE(VER_STX, GEST_MDS), nullptr, &gruppoMds);
    gruppo(mds, gruppoMds);

    g = Riquadro(s, v, u"DxLink GIMA"_qs);
    QCheckBox *dxl = VORKAN_CASELLA(GEST_DXL, u"Gestisci DxLink GIMA"_qs);
    g->addWidget(dxl, 0, 0, 1, 3);
    QList<QWidget *> gruppoDxl;
    QLineEdit *dbDxl = VORKAN_CAMPO_SE(PATH_DB_DXL, GEST_DXL);
    // A blank field is a meaningful value here, as the label tells the user, so it must not be
    // turned into a required one. The same holds for the report folder in the next row.
    riga(g, 1, u"Percorso database (se non specificato verrà presa la cartella %LOCALAPPDATA%)"_qs, dbDxl,
         scelta(u"PSB_PATH_DB_DXL"_qs, [this, dbDxl] { scegliFile(dbDxl, u"Applicazione|*.db"_qs); }), &gruppoDxl);
    QLineEdit *referti = VORKAN_CAMPO_SE(PATH_REF_DXL, GEST_DXL);
    riga(g, 2, u"Percorso referti (se non specificato verrà presa la cartella temporanea)"_qs, referti,
         scelta(u"PSB_PATH_REF_DXL"_qs, [this, referti] {
             scegliCartella(referti, u"Selezionare la cartella Referti di DxLInk"_qs);
         }),
         &gruppoDxl);
    riga(g, 3, u"Nome utente DxLink"_qs, VORKAN_CAMPO_SE(NOM_UTE_DXL, GEST_DXL), nullptr, &gruppoDxl);
    gruppo(dxl, gruppoDxl);

    g = Riquadro(s, v, u"DIANA"_qs);
    QCheckBox *diana = VORKAN_CASELLA(GES_DIANA, u"Gestisci DIANA"_qs);
    g->addWidget(diana, 0, 0, 1, 3);
    QList<QWidget *> gruppoDiana;
    QLineEdit *dianaExe = VORKAN_CAMPO(DIANA_PATH_INSTALL, false);
    riga(g, 1, u"Percorso installazione Diana.exe"_qs, dianaExe,
         scelta(u"PSB_DIANA_PATH_INSTALL"_qs, [this, dianaExe, applicazione] { scegliFile(dianaExe, applicazione); }),
         &gruppoDiana);
    gruppo(diana, gruppoDiana, false);

    g = Riquadro(s, v, u"SureStep"_qs);
    QLineEdit *sure = VORKAN_CAMPO(PATH_ALL_SURESTEP, true);
    // Starts at row 0 because this box has no switch to occupy that row.
    riga(g, 0, u"Percorso referti pdf"_qs, sure, scelta(u"PSB_PATH_ALL_SURESTEP"_qs, [this, sure] {
             scegliCartella(sure, u"Seleziona cartella referti pdf SureStep"_qs);
         }));
    v->addStretch(1);
    return s;
}

QWidget *TF_Gestione_Personalizzazioni::schedaTesseraSanitaria()
{
    auto *s = new QWidget(this);
    s->setObjectName(u"TS_TesseraSanitaria"_qs);
    auto *v = new QVBoxLayout(s);
    v->addWidget(VORKAN_CASELLA(GEST_TESSAN, u"Gestisci Tessera Sanitaria"_qs));
    v->addStretch(1);
    return s;
}

} // namespace vorkan::shell
