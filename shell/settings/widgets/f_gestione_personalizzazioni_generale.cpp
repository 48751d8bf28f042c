// The general tabs of the settings window: their controls and columns.
#include "shell/settings/widgets/f_gestione_personalizzazioni.h"
#include "shell/settings/widgets/impaginazioneschede.h"

#include "core/base/globali.h"
#include "core/base/notificatore.h"
#include "core/files/pdf.h"
#include "core/files/widgets/sceltafile.h"
#include "core/identity/ricerche.h"
#include "core/identity/utenti.h"
#include "core/ui/aiutiinput.h"
#include "core/ui/selezionatabelle.h"
#include "records/settings/personalizzazioni.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorkan::shell {

// A flag column on a check box, named after the column.
#define VORKAN_CASELLA(colonna, testo) casella(QString::fromLatin1(#colonna), testo, &P::Get##colonna, &P::Set##colonna)

namespace {

// Upper case as typed.
void Maiuscolo(QLineEdit *campo)
{
    // textEdited fires for the user's edits and not for setText, so the setText below doesn't call
    // this slot again. It also means that text set by code, such as a loaded value, keeps its case
    // until the user edits the field.
    QObject::connect(campo, &QLineEdit::textEdited, campo, [campo](const QString &testo) {
        // setText moves the cursor to the end. Without saving and restoring the position, a letter
        // typed in the middle of a word would send the next one to the end.
        const int cursore = campo->cursorPosition();
        campo->setText(testo.toUpper());
        campo->setCursorPosition(cursore);
    });
}

// The margins: shown with two decimals and the decimal comma; either separator is read, an
// unreadable text is 0.
QString TestoMargine(double valore) { return QLocale::c().toString(valore, 'f', 2).replace(u'.', u','); }
// Inverse of TestoMargine. "1,5" and " 1.5 " both give 1.5; "1.234,5" becomes "1.234.5", which
// doesn't parse, and gives 0, as does an empty field.
double LeggiMargine(const QString &testo)
{
    bool ok = false;
    // The C locale reads only the dot as decimal separator, so the comma is replaced first. The
    // result therefore doesn't depend on the regional settings of the machine.
    const double v = QLocale::c().toDouble(testo.trimmed().replace(u',', u'.'), &ok);
    return ok ? v : 0.0;
}

} // namespace

// Builds the page and ties its controls to columns of P. A binding is a pair of functions, one
// that carries the value from P to the control and one that carries it back. The values move when
// those functions run, not while the page is being built, so a start text or index set here is
// only what the control shows until then.
QWidget *TF_Gestione_Personalizzazioni::schedaGenerale1()
{
    auto *s = new QWidget(this);
    s->setObjectName(u"TS_Generale1"_qs);
    Colonne c(s, 15);
    // The macro makes three things from the one token: the column name "GESTISCI_IMC",
    // P::GetGESTISCI_IMC and P::SetGESTISCI_IMC. A column spelled differently from its accessors
    // doesn't compile. It calls the member casella, so it works only inside methods of this class.
    c.Aggiungi(VORKAN_CASELLA(GESTISCI_IMC, u"Gestisci Indice di Massa Corporea"_qs));
    c.Aggiungi(VORKAN_CASELLA(DEFAULT_IDONEITA, u"Default SI' per idoneità"_qs));
    c.Aggiungi(VORKAN_CASELLA(STAMPA_PROTEZIONI_VUOTE, u"Stampa \"Protezioni non rilevate\" in Idoneità"_qs));
    auto *access = VORKAN_CASELLA(GES_AUDIOMETRIA, u"Gestisci audiometria da Access (programma Dott. Tranquedi)"_qs);
    access->setToolTip(u"Le importazioni dal database Access sono disponibili. Funzione non disponibile su questa "
                       "piattaforma: esportazione verso Microsoft Access."_qs);
    c.Aggiungi(access);
    c.Aggiungi(VORKAN_CASELLA(GES_RITENUTA_ACCONTO, u"Gestisci ritenuta d'acconto 20% in fattura"_qs));
    c.Aggiungi(VORKAN_CASELLA(DEF_FIN_IDONEITA, u"Stampa info azienda in busta con finestrella in  Idoneità e Cartella"_qs));
    c.Aggiungi(VORKAN_CASELLA(PATH_DIP_IN_AZI, u"Genera documento dipendente in directory azienda"_qs));
    c.Aggiungi(VORKAN_CASELLA(IS_RSM, u"Archivio RSM"_qs));
    c.Aggiungi(VORKAN_CASELLA(INST_RETE, u"Installazione in rete"_qs));
    c.Aggiungi(VORKAN_CASELLA(MAN_DAT_ULT_VIS, u"Mantieni la data dell'ultima visita / esame inserito"_qs));
    c.Aggiungi(VORKAN_CASELLA(SFONDO_TITOLO, u"Colora sfondo titolo delle stampe"_qs));
    c.Aggiungi(VORKAN_CASELLA(NON_CANC_AZI_CON_DIP, u"NON CANCELLARE Aziende con reparti"_qs));
    c.Aggiungi(VORKAN_CASELLA(NON_CANC_REP_CON_DIP, u"NON CANCELLARE Reparti con dipendenti"_qs));
    c.Aggiungi(VORKAN_CASELLA(NON_CANC_DIP_CON_VIS, u"NON CANCELLARE Dipendenti con visite"_qs));
    c.Aggiungi(VORKAN_CASELLA(OFFLINE, u"Gestione OFFLINE"_qs));

    m_risultato = new QComboBox(s);
    m_risultato->setObjectName(u"CMB_RIS_DEFAULT"_qs);
    registra(u"RIS_DEFAULT"_qs, m_risultato);
    // The load function is empty on purpose: this binding only saves and leaves the selection
    // alone. The save stores the data attached to the chosen entry, not its position in the list.
    // With no entry selected, as in an empty combo, currentIndex is -1 and 0 is stored.
    lega(
        u"RIS_DEFAULT"_qs, [](const P &) {},
        [this](P &p) { p.SetRIS_DEFAULT(m_risultato->currentIndex() < 0 ? 0 : m_risultato->currentData().toInt()); });
    c.Aggiungi(Etichettato(s, u"Risultato di default per le VISITE / ESAMI (escluso  AUDIO e SPIRO)"_qs, m_risultato));
    m_risultatoAudioSpiro = new QComboBox(s);
    m_risultatoAudioSpiro->setObjectName(u"CMB_RIS_DEFAULT_AUSP"_qs);
    registra(u"RIS_DEFAULT_AUSP"_qs, m_risultatoAudioSpiro);
    // Same scheme as RIS_DEFAULT, but here no selection is stored as -2 and not as 0. The two
    // fallbacks must not be merged.
    lega(
        u"RIS_DEFAULT_AUSP"_qs, [](const P &) {},
        [this](P &p) {
            p.SetRIS_DEFAULT_AUSP(m_risultatoAudioSpiro->currentIndex() < 0 ? -2
                                                                             : m_risultatoAudioSpiro->currentData().toInt());
        });
    c.Aggiungi(Etichettato(s, u"Risultato di default per le AUDIO e SPIRO"_qs, m_risultatoAudioSpiro));
    auto *giorni = campoIntero(u"GG_PROX_VIS"_qs, 3, &P::GetGG_PROX_VIS, &P::SetGG_PROX_VIS);
    giorni->setText(u"0"_qs);
    Maiuscolo(giorni);
    c.Aggiungi(Etichettato(s, u"Numero giorno controllo prossima visita"_qs, giorni));
    c.Aggiungi(
        VORKAN_CASELLA(BUPRENORFINA, u"Gestisci sostanza stupefacente BUPRENORFINA in test droghe 1° livello"_qs));
    c.Aggiungi(
        VORKAN_CASELLA(CAR_AZI_ATT, u"Carica solo aziende attive (nascondi quindi aziende non attive)"_qs));
    c.Aggiungi(VORKAN_CASELLA(LAV_PREC_DESCRIZ, u"Anamnesi lavorativa con unico campo descrizione"_qs));
    c.Aggiungi(VORKAN_CASELLA(
        VIS_MED_PER_IDO_MAN, u"Visita medica periodica, imposta automaticamente \"Idoneo alla mansione specifica\""_qs));

    // APER_SCADENZE: -1 with the box off, else the choice (0 "Tutte", 1 "Solo Visite Mediche").
    auto *scadenze = casella(u"APER_SCADENZE"_qs,
                             u"All'apertura del programma apri automaticamente le scadenze visite"_qs, nullptr, nullptr);
    // Kept in a member because the click handler and both functions of the binding below use it
    // after this method has returned.
    m_scadenze = new QComboBox(s);
    m_scadenze->setObjectName(u"CMB_APER_SCADENZE"_qs);
    m_scadenze->addItems({u"Tutte"_qs, u"Solo Visite Mediche"_qs});
    // Adding entries to an empty combo selects the first one, so the selection is cleared again.
    // Otherwise "Tutte" would show beside an unchecked box.
    m_scadenze->setCurrentIndex(-1);
    m_scadenze->setEnabled(false);
    // Keeps the choice in step with the box when the user clicks. Unchecking clears it. Checking
    // with nothing chosen takes entry 0, so a save right after the click stores 0 and not the -1
    // that means off.
    connect(scadenze, &QCheckBox::clicked, this, [this](bool attiva) {
        m_scadenze->setEnabled(attiva);
        if (!attiva)
            m_scadenze->setCurrentIndex(-1);
        else if (m_scadenze->currentIndex() < 0)
            m_scadenze->setCurrentIndex(0);
    });
    // The box was created with null accessors because one column drives two controls: this binding
    // handles the box and the combo together.
    lega(
        u"APER_SCADENZE"_qs,
        [this, scadenze](const P &p) {
            // A stored 1 checks the box and selects "Solo Visite Mediche"; -1 unchecks it and
            // clears the choice. The upper bound covers values past the list: 5 checks the box but
            // selects nothing, and saving that state writes -1.
            const int v = p.GetAPER_SCADENZE();
            scadenze->setChecked(v >= 0);
            m_scadenze->setCurrentIndex(v >= 0 && v < m_scadenze->count() ? v : -1);
        },
        [this, scadenze](P &p) { p.SetAPER_SCADENZE(scadenze->isChecked() ? m_scadenze->currentIndex() : -1); });
    c.Aggiungi(scadenze);
    c.Aggiungi(m_scadenze);

    auto *conData = VORKAN_CASELLA(NOM_FIL_DAT, u"Genera nome documento con data davanti (per un migliore ordinamento)"_qs);
    auto *stampa = VORKAN_CASELLA(NOM_FIL_STA, u"Aggiungi anche la data di stampa (STAMPATO IL GG/MM/AAAA)"_qs);
    // toggled, unlike clicked, also fires when code changes the state with setChecked, so the
    // dependent box follows a change made by the program as well as one made by the user.
    connect(conData, &QCheckBox::toggled, this, [stampa](bool attiva) {
        stampa->setEnabled(attiva);
        // The print date is an addition to the leading date, so it is cleared together with it. A
        // disabled box that stayed checked would still be read as true on saving. Checking the
        // first box again enables the second but doesn't bring its tick back.
        if (!attiva)
            stampa->setChecked(false);
    });
    c.Aggiungi(conData);
    c.Aggiungi(stampa);
    c.Aggiungi(VORKAN_CASELLA(GEST_DOC_CRY, u"Gestione documenti protetti"_qs));
    // Fine is the last call on the column helper, after the last Aggiungi; the other pages that
    // use Colonne keep the same order. New controls go above it.
    c.Fine();
    return s;
}

QWidget *TF_Gestione_Personalizzazioni::schedaGenerale2()
{
    auto *s = new QWidget(this);
    s->setObjectName(u"TS_Generale2"_qs);
    Colonne c(s, 14);
    // TIPO_OFFICE: the kind of the chosen entry, 0 when none.
    m_office = new QComboBox(s);
    m_office->setObjectName(u"CMB_TIPO_OFFICE"_qs);
    registra(u"TIPO_OFFICE"_qs, m_office);
    // The stored kind is looked up in the entries' data, so the order of the list can change
    // without touching stored values. The entries must be in the combo before the load runs:
    // findData returns -1 for a kind it doesn't find, which leaves nothing selected, and the next
    // save then writes 0.
    lega(
        u"TIPO_OFFICE"_qs, [this](const P &p) { m_office->setCurrentIndex(m_office->findData(p.GetTIPO_OFFICE())); },
        [this](P &p) { p.SetTIPO_OFFICE(m_office->currentIndex() < 0 ? 0 : m_office->currentData().toInt()); });
    c.Aggiungi(Etichettato(s, u"Tipologia pacchetto Office"_qs, m_office));
    c.Aggiungi(Etichettato(s, u"Titolo stampe per Sopralluoghi"_qs,
                           campo(u"TIT_SOPR"_qs, 0, &P::GetTIT_SOPR, &P::SetTIT_SOPR)));
    c.Aggiungi(Etichettato(s, u"Titolo stampe per Protocollo Sanitario"_qs,
                           campo(u"TIT_PRO_SAN"_qs, 0, &P::GetTIT_PRO_SAN, &P::SetTIT_PRO_SAN, true)));
    // One pass for each margin column. The tuples must have identical types to form one list, so
    // both columns need accessors with the same signatures. A further margin of that kind takes
    // just one more tuple.
    for (const auto &[colonna, etichetta, leggi, scrivi, iniziale] :
         {std::tuple{u"MARG_SUP"_qs, u"Margine superiore documenti Word (cm)"_qs, &P::GetMARG_SUP, &P::SetMARG_SUP,
                     u"1,00"_qs},
          std::tuple{u"DIS_BOR_INT"_qs, u"Distanza dal bordo intestazione documenti Word (cm)"_qs, &P::GetDIS_BOR_INT,
                     &P::SetDIS_BOR_INT, u"0,50"_qs}}) {
        auto *e = new QLineEdit(iniziale, s);
        e->setObjectName(u"E_"_qs + colonna);
        // Five characters hold values up to "99,99" whole. The limit applies to setText too:
        // 123.45 becomes "123,45" and is cut to "123,4", which is also what a save would then read
        // back.
        e->setMaxLength(5);
        core::ApplicaFiltroTasti(e, core::FiltroTasti::NumeroVirgola);
        registra(colonna, e);
        // The accessors are copied into the lambdas by name because they are structured bindings
        // into a list that lasts only as long as the loop, while the lambdas run later. A save
        // reads the text shown, so a stored 1.234 appears as "1,23" and goes back as 1.23 even if
        // nobody edits it.
        lega(
            colonna, [e, leggi = leggi](const P &p) { e->setText(TestoMargine((p.*leggi)())); },
            [e, scrivi = scrivi](P &p) { (p.*scrivi)(LeggiMargine(e->text())); });
        c.Aggiungi(Etichettato(s, etichetta, e));
    }
    auto *backup = campo(u"LETTERA_BACKUP"_qs, 100, &P::GetLETTERA_BACKUP, &P::SetLETTERA_BACKUP);
    Maiuscolo(backup);
    c.Aggiungi(Etichettato(s, u"Percorso per backup"_qs, backup));
    c.Aggiungi(VORKAN_CASELLA(
        NO_PUNTINI, u"Stampe (Cartella ed Idoneita) - Se un valore non è impostato NON mettere \". . .\""_qs));
    auto *fattura = new QGroupBox(u"Fattura"_qs, s);
    fattura->setObjectName(u"GB_Fattura"_qs);
    auto *gf = new QGridLayout(fattura);
    auto *numero = campoIntero(u"NUM_FAT"_qs, 5, &P::GetNUM_FAT, &P::SetNUM_FAT);
    numero->setText(u"0"_qs);
    auto *anno = campoIntero(u"ANN_FAT"_qs, 5, &P::GetANN_FAT, &P::SetANN_FAT);
    // Start text only, not the current year: the year isn't computed anywhere on this page.
    anno->setText(u"2014"_qs);
    for (QLineEdit *e : {numero, anno})
        core::ApplicaFiltroTasti(e, core::FiltroTasti::NumeroIntero);
    riga(gf, 0, u"Numero prossima fattura"_qs, numero);
    riga(gf, 1, u"Anno fattura"_qs, anno);
    c.Aggiungi(fattura, 2);
    c.Aggiungi(VORKAN_CASELLA(DEF_DAT_TRD, u"(Idoneità) Data trasmissione dipendente proposta in automatico"_qs));
    c.Aggiungi(VORKAN_CASELLA(
        IDO_LPN_NES, u"Stampe (Idoneità) - Se non sono presenti lim., prescr. o note, stampa \"Nessuna\""_qs));
    c.Aggiungi(VORKAN_CASELLA(DEF_DAT_TRL, u"(Idoneità) Data trasmissione datore di lavoro proposta in automatico"_qs));
    c.Aggiungi(
        VORKAN_CASELLA(DEF_TCI_DL, u"(Idoneità) Consegna idoneità a datore di lavoro impostata a \"brevi manu\""_qs));
    c.Aggiungi(VORKAN_CASELLA(
        DEF_RIS_CON, u"Esami - Impostare automaticamente come \"Valore risultati\" le Conclusioni / Giudizi"_qs));
    c.Aggiungi(VORKAN_CASELLA(AP_IN_ESO, u"Altezza, Peso, Pressione, Frequenza, IMC in scheda Esame Obiettivo"_qs));
    c.Aggiungi(VORKAN_CASELLA(
        AIVC_IN_APAF, u"Patologie Attuali ed Anam.Intercorrente in scheda Anamnesi Patologica e Familiare"_qs));
    c.Aggiungi(VORKAN_CASELLA(NEW_ESA_OBB, u"Esame obiettivo e Check Patologie separati"_qs));
    c.Aggiungi(
        VORKAN_CASELLA(VAL_ERG, u"Scheda Valutazione Ergoftalmologica (con questionario Videoterminalista)"_qs));
    c.Aggiungi(VORKAN_CASELLA(DEF_STP_COM_STU, u"Attiva di default il Comune di emissione studio medico"_qs));
    c.Aggiungi(VORKAN_CASELLA(
        DUP_DAT_VIS_1T,
        u"Nelle visite con periodicità non definibile replica la data scadenza della visita/esame  prec."_qs));
    c.Aggiungi(VORKAN_CASELLA(BACK_SOLO_DOC_AZI, u"Backup (Documenti - solo aziende)"_qs));
    c.Aggiungi(VORKAN_CASELLA(NOT_DIP_LIC, u"Nella selezione documenti non caricare i dipendenti licenziati"_qs));
    // Both delivery columns get a text field plus a button that fills it through scegliMezzo. The
    // text can also come from the binding, so the field and not the button is the source of what
    // is saved.
    for (const auto &[colonna, etichetta, titolo, leggi, scrivi] :
         {std::tuple{u"DEF_CON_DDL"_qs, u"Default metodo consegna idoneità al datore"_qs,
                     u"Mezzo trasmissione idoneità DdL"_qs, &P::GetDEF_CON_DDL, &P::SetDEF_CON_DDL},
          std::tuple{u"DEF_CON_DIP"_qs, u"Default metodo consegna idoneità al dipend."_qs,
                     u"Mezzo trasmissione idoneità Dip"_qs, &P::GetDEF_CON_DIP, &P::SetDEF_CON_DIP}}) {
        QLineEdit *e = campo(colonna, 0, leggi, scrivi);
        // titolo is copied into the lambda because the tuple it belongs to is gone when the button
        // is clicked. The field is captured as a pointer, so each button fills its own field.
        QToolButton *b = scelta(u"PSB_"_qs + colonna, [this, e, titolo = titolo] { scegliMezzo(e, titolo); });
        c.Aggiungi(Etichettato(s, etichetta, e, b));
    }
    c.Fine();
    return s;
}

void TF_Gestione_Personalizzazioni::scegliMezzo(QLineEdit *campo, const QString &titolo)
{
    // The chosen methods, joined with ", ", fill the field cut to 25 characters.
    QString testo;
    // Any result other than Confermato leaves the field as it was. On confirmation the new text
    // replaces the old one and isn't appended to it. The cut counts characters and ignores the
    // separators: from a joined text of 31 characters the last 6 are dropped, even in the middle
    // of a name. Only the field changes here; the column follows when its binding saves.
    if (core::SelezionaMezzoTrasmissioneIdoneita(titolo, testo) == core::EsitoDialogo::Confermato)
        campo->setText(testo.left(25));
}

QWidget *TF_Gestione_Personalizzazioni::schedaGenerale3()
{
    auto *s = new QWidget(this);
    s->setObjectName(u"TS_Generale3"_qs);
    Colonne c(s, 8);
    c.Aggiungi(VORKAN_CASELLA(DEL_ORIG, u"Cancella il file originale da allegare al termine della copia"_qs));
    auto *blocchi = VORKAN_CASELLA(BCK_BLOCKS, u"Backup spezzato su più file (1 GB l'uno)"_qs);
    auto *zip = VORKAN_CASELLA(BCK_ZIM, u"Backup (utilizza ZipMaster)"_qs);
    // On click only: at opening both boxes show their stored values.
    connect(zip, &QCheckBox::clicked, this, [blocchi](bool attiva) {
        // The two backup modes exclude each other: choosing this one unchecks the split backup, so
        // a save after the click can't store both as on.
        if (attiva)
            blocchi->setChecked(false);
        // Unchecking makes the split backup available again but doesn't restore the tick it had
        // before.
        blocchi->setEnabled(!attiva);
    });
    c.Aggiungi(blocchi);
    c.Aggiungi(zip);
    c.Aggiungi(VORKAN_CASELLA(FILE_USE, u"Utilizza il controllo FileInUse"_qs));
    c.Aggiungi(VORKAN_CASELLA(TER_SER, u"Installazione in Terminal Server"_qs));
    c.Fine();
    return s;
}

QWidget *TF_Gestione_Personalizzazioni::schedaStampe()
{
    auto *s = new QWidget(this);
    s->setObjectName(u"TS_Stampe"_qs);
    Colonne c(s, 8);
    c.Aggiungi(VORKAN_CASELLA(REL_SAN_GRID, u"Relazione Sanitaria - nuova con griglie"_qs));
    c.Aggiungi(VORKAN_CASELLA(STM_SPIRO_PROTOTIPO, u"Stampa spirometria da prototipo"_qs));
    c.Aggiungi(VORKAN_CASELLA(STM_SOPR_PROTOTIPO, u"Stampa sopralluogo da prototipo"_qs));
    c.Fine();
    return s;
}

// Two kinds of setting share this page. The printer and the mode are columns of P and go through
// bindings; the owner password is read and written through core functions, so loading or saving
// the bindings doesn't touch it.
QWidget *TF_Gestione_Personalizzazioni::schedaPdf()
{
    auto *s = new QWidget(this);
    s->setObjectName(u"TS_Pdf"_qs);
    Colonne c(s, 8);
    c.Aggiungi(Etichettato(s, u"Stampante PDF Creator"_qs, campo(u"PDFCREATOR"_qs, 0, &P::GetPDFCREATOR, &P::SetPDFCREATOR)));
    auto *modo = new QGroupBox(u"Modalità generazione PDF"_qs, s);
    modo->setObjectName(u"GB_PDF_MODE"_qs);
    auto *v = new QVBoxLayout(modo);
    m_pdf = new QButtonGroup(this);
    for (const auto &[testo, codice] : {std::pair{u"Word 2007 o successivi"_qs, 1}, {u"PDFCreator"_qs, 2}}) {
        auto *r = new QRadioButton(testo, modo);
        r->setObjectName(u"RB_PDF_MODE_"_qs + QString::number(codice));
        // The button id is the stored code itself, 1 or 2, so the binding can go from column to
        // button and back without a table. Changing an id changes the meaning of stored values.
        m_pdf->addButton(r, codice);
        v->addWidget(r);
        m_tasti << r;
    }
    // No single radio button stands for the column, so the whole group box is entered under its
    // name.
    m_controlli.insert(u"PDF_MODE"_qs, modo);
    // With no button checked, checkedId returns -1, which the save turns into 0.
    lega(
        u"PDF_MODE"_qs,
        [this](const P &p) {
            // button returns null for a code without a button, such as 0. The selection then stays
            // as it is, since an exclusive group can't be cleared by checking something.
            if (QAbstractButton *b = m_pdf->button(p.GetPDF_MODE()))
                b->setChecked(true);
        },
        [this](P &p) { p.SetPDF_MODE(std::max(0, m_pdf->checkedId())); });
    c.Aggiungi(modo, 2);
    // Has no binding to a column. It holds what the user types; the stored password is never
    // copied into it, and caricaPasswordPdf shows its state as placeholder text.
    E_PasswordProprietarioPdf = new QLineEdit(s);
    E_PasswordProprietarioPdf->setObjectName(u"E_PasswordProprietarioPdf"_qs);
    E_PasswordProprietarioPdf->setEchoMode(QLineEdit::Password);
    PSB_RimuoviPasswordPdf = new QPushButton(u"Rimuovi"_qs, s);
    PSB_RimuoviPasswordPdf->setObjectName(u"PSB_RimuoviPasswordPdf"_qs);
    connect(PSB_RimuoviPasswordPdf, &QPushButton::clicked, this, &TF_Gestione_Personalizzazioni::RimuoviPasswordPdfClick);
    c.Aggiungi(Etichettato(s, u"Password proprietario PDF"_qs, E_PasswordProprietarioPdf, PSB_RimuoviPasswordPdf));
    c.Fine();
    return s;
}

// Brings the password controls up to date with the stored state and the current user. schedaPdf
// must have run first, because both widgets are used here without a null check.
void TF_Gestione_Personalizzazioni::caricaPasswordPdf()
{
    // A placeholder is visible only while the field is empty, so typed text has to go before the
    // state can be seen.
    E_PasswordProprietarioPdf->clear();
    // Three outcomes must stay distinct: no value means the password couldn't be read, an empty
    // string means none is set, and other text means one is set. Treating the first like the
    // second would tell the user that no password exists.
    const std::optional<QString> password = core::GetPasswordProprietarioPdf();
    E_PasswordProprietarioPdf->setPlaceholderText(
        !password ? u"(non leggibile con la chiave di questa installazione)"_qs
                  : (password->isEmpty() ? QString() : u"(impostata)"_qs));
    // A secret of the installation: only an administrator changes it.
    const bool amministratore = core::GetTipoUtente(core::UtenteCorrente) == core::tuAmministratore;
    // The casts give the two pointers a common type; without them the list of a QLineEdit and a
    // QPushButton has no type to deduce.
    for (QWidget *w : {static_cast<QWidget *>(E_PasswordProprietarioPdf), static_cast<QWidget *>(PSB_RimuoviPasswordPdf)}) {
        w->setEnabled(amministratore);
        w->setToolTip(amministratore ? QString()
                                     : u"La password di protezione dei PDF può essere cambiata solo da un amministratore."_qs);
    }
}

// Takes effect at once, after the confirmation, and doesn't wait for the bindings to be saved.
void TF_Gestione_Personalizzazioni::RimuoviPasswordPdfClick()
{
    if (!core::Chiedi(u"Rimuovere la password di protezione dei PDF?"_qs))
        return;
    // An empty password is the request to remove it. The error is shown but doesn't end the
    // method.
    if (const core::Esito e = core::ImpostaPasswordProprietarioPdf(QString()); !e)
        core::MostraMessaggio(e.messaggio, {core::mbOk}, core::TipoMessaggio::Errore, e.dettagli);
    // Runs after success and after failure alike, so the placeholder reports what is really stored
    // and not what was asked for. It also discards text typed in the field.
    caricaPasswordPdf();
}

QWidget *TF_Gestione_Personalizzazioni::schedaMultiAzienda()
{
    auto *s = new QWidget(this);
    s->setObjectName(u"TS_MultiAzienda"_qs);
    Colonne c(s, 8);
    c.Aggiungi(Etichettato(s, u"Nome cartella multiazienda"_qs,
                           campo(u"CAR_MUL_AZI"_qs, 20, &P::GetCAR_MUL_AZI, &P::SetCAR_MUL_AZI, true)));
    c.Fine();
    return s;
}

QWidget *TF_Gestione_Personalizzazioni::schedaFatturazione()
{
    auto *s = new QWidget(this);
    s->setObjectName(u"TS_Fatturazione"_qs);
    Colonne c(s, 8);
    // Created before the percentage because the save function below captures this box.
    auto *gestisci = VORKAN_CASELLA(GEST_CASSA_PREV, u"Gestisci Cassa Previdenziale"_qs);
    c.Aggiungi(gestisci);
    // The percentage is stored only while the box is checked; "0" otherwise.
    auto *percentuale = campo(u"PERC_CASSA_PREV"_qs, 0, &P::GetPERC_CASSA_PREV, nullptr);
    core::ApplicaFiltroTasti(percentuale, core::FiltroTasti::NumeroVirgola);
    // campo was given no setter, so its save function is supplied here. back() is the binding that
    // campo has just added: another control bound between that call and this line would have its
    // own save function overwritten instead. With "4,00" in the field and the box off, "0" is
    // stored while the field goes on showing "4,00". The percentage is stored as typed text, comma
    // included, unlike the margins, which are converted to numbers.
    m_legami.back().salva = [percentuale, gestisci](P &p) {
        p.SetPERC_CASSA_PREV(gestisci->isChecked() ? percentuale->text() : u"0"_qs);
    };
    c.Aggiungi(Etichettato(s, u"Percentuale Cassa"_qs, percentuale));
    c.Fine();
    return s;
}

// The same field is given to the binding and to the folder button, so the column is saved from the
// field's text, whether typed or picked.
QWidget *TF_Gestione_Personalizzazioni::schedaLaboratorio()
{
    auto *s = new QWidget(this);
    s->setObjectName(u"TS_Laboratorio"_qs);
    Colonne c(s, 8);
    QLineEdit *e = campo(u"PAT_LAB_ANA"_qs, 0, &P::GetPAT_LAB_ANA, &P::SetPAT_LAB_ANA, true);
    QToolButton *b = scelta(u"PSB_PAT_LAB_ANA"_qs, [this, e] {
        core::ScegliCartellaInEdit(this, u"Selezionare la cartella per Laboratorio Analisi"_qs, e);
    });
    c.Aggiungi(Etichettato(s, u"Percorso cartella condivisa"_qs, e, b));
    c.Fine();
    return s;
}

// Uses a plain vertical layout without Colonne, so there is no Fine to call. With no stretch at
// the end, the two descriptions share the whole height of the page.
QWidget *TF_Gestione_Personalizzazioni::schedaPreventivi()
{
    auto *s = new QWidget(this);
    s->setObjectName(u"TS_Preventivi"_qs);
    auto *v = new QVBoxLayout(s);
    v->addWidget(Etichettato(s, u"Descrizione (*) [singolo asterisco]"_qs,
                             memo(u"PREV_DES_1_STAR"_qs, &P::GetPREV_DES_1_STAR, &P::SetPREV_DES_1_STAR)));
    v->addWidget(Etichettato(s, u"Descrizione (**) [doppio asterisco]"_qs,
                             memo(u"PREV_DES_2_STAR"_qs, &P::GetPREV_DES_2_STAR, &P::SetPREV_DES_2_STAR)));
    return s;
}

QWidget *TF_Gestione_Personalizzazioni::schedaDismessi()
{
    auto *s = new QWidget(this);
    s->setObjectName(u"TS_Dismessi"_qs);
    auto *v = new QVBoxLayout(s);
    v->addWidget(Etichettato(s, u"Descrizione di default per Valutazioni Conclusive"_qs,
                             memo(u"DES_VAL_CON"_qs, &P::GetDES_VAL_CON, &P::SetDES_VAL_CON)));
    v->addWidget(Etichettato(s, u"Descrizione di default per Mezzo di Trasmissione Idoneità"_qs,
                             campo(u"DEFAULT_MEZ_TRA_IDO"_qs, 0, &P::GetDEFAULT_MEZ_TRA_IDO, &P::SetDEFAULT_MEZ_TRA_IDO)));
    v->addWidget(Etichettato(s, u"Descrizione di default per Anamnesi Patologica (testo in aggiunta)"_qs,
                             campo(u"DEF_MSG_ANAM_PAT"_qs, 0, &P::GetDEF_MSG_ANAM_PAT, &P::SetDEF_MSG_ANAM_PAT)));
    // Takes up the spare height, so the fields stay together at the top and don't spread down the
    // page.
    v->addStretch(1);
    return s;
}

} // namespace vorkan::shell
