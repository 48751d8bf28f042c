/*
 * Lets an administrator type an SQL statement, run it and look at or export the rows it gives. A
 * SELECT opens a result dialog over a shared result set, and other statements are executed and
 * confirmed with a message. The console keeps the statements it ran in a list that the two arrows
 * walk through, with m_indice as the position. Leaving a position stores the editor's text before
 * another one is shown, and the document's modified flag decides whether a run adds an entry. One
 * console at a time exists, held by a guarded pointer.
 */
#include "shell/admin/f_gestione_sql.h"

#include "core/base/apritorefile.h"
#include "core/base/notificatore.h"
#include "core/db/database.h"
#include "core/documents/ufficio.h"
#include "core/files/cartelle.h"
#include "core/base/personalizzazionistudio.h"
#include "core/files/servizifile.h"
#include "core/files/widgets/sceltafile.h"
#include "core/identity/ricerche.h"
#include "core/ui/tastirapidi.h"
#include "services/widgets/delegatogriglia.h"
#include "shell/admin/pulsanti.h"

#include <QFile>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QSyntaxHighlighter>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace vorkan::shell {

namespace {

const QString kTitoloSalva = u"Imposta il nome del file da salvare"_qs;
const QString kErroreSql = u"Errori occorsi durante l'esecuzione del comando SQL : "_qs;

// Key words in bold blue, quoted texts in dark red, comments in grey.
class EvidenziatoreSql final : public QSyntaxHighlighter
{
public:
    explicit EvidenziatoreSql(QTextDocument *documento)
        : QSyntaxHighlighter(documento)
    {
        m_parola.setForeground(QColor(0x00, 0x00, 0x99));
        m_parola.setFontWeight(QFont::Bold);
        m_testo.setForeground(QColor(0x99, 0x00, 0x00));
        m_commento.setForeground(Qt::gray);
    }

protected:
    // Called for one line at a time, with nothing carried over from the line before. Later formats
    // replace earlier ones, so the order matters: in WHERE X = 'AND' the quoted AND is first
    // coloured as a key word, then as text.
    void highlightBlock(const QString &riga) override
    {
        static const QRegularExpression parole(
            u"\\b(SELECT|FROM|WHERE|AND|OR|NOT|INSERT|INTO|VALUES|UPDATE|SET|DELETE|ORDER|GROUP|BY|HAVING|JOIN|INNER|"
            "LEFT|RIGHT|OUTER|ON|AS|IS|NULL|IN|LIKE|BETWEEN|DISTINCT|CREATE|ALTER|DROP|TABLE|INDEX|COUNT|FIRST|SKIP)\\b"_qs,
            QRegularExpression::CaseInsensitiveOption);
        // The closing quote is optional, so a text still being typed is coloured up to the end of
        // the line.
        static const QRegularExpression testi(u"'[^']*'?"_qs);
        for (auto m = parole.globalMatch(riga); m.hasNext();) {
            const auto p = m.next();
            setFormat(int(p.capturedStart()), int(p.capturedLength()), m_parola);
        }
        for (auto m = testi.globalMatch(riga); m.hasNext();) {
            const auto p = m.next();
            setFormat(int(p.capturedStart()), int(p.capturedLength()), m_testo);
        }
        // Comes last so that a comment loses the colours of the key words and quoted texts inside
        // it.
        if (const qsizetype c = riga.indexOf(u"--"_qs); c >= 0)
            setFormat(int(c), int(riga.size() - c), m_commento);
    }

private:
    QTextCharFormat m_parola;
    QTextCharFormat m_testo;
    QTextCharFormat m_commento;
};

QTableView *Griglia(QWidget *padre, QAbstractItemModel *modello, const char *nome)
{
    auto *v = new QTableView(padre);
    v->setObjectName(QString::fromLatin1(nome));
    v->setModel(modello);
    v->setEditTriggers(QAbstractItemView::NoEditTriggers);
    v->verticalHeader()->setVisible(false);
    return v;
}

// Becomes null by itself when the console is deleted on closing, so the next opening builds a new
// one instead of using a dangling pointer.
QPointer<TF_Gestione_SQL> g_console;

} // namespace

QString ScegliFileDalDesktop(QWidget *owner, const QString &filtro, const QString &estensione)
{
    return core::ScegliFileDaSalvare(owner, kTitoloSalva, core::GetCartellaDesktop(), filtro, estensione);
}

// Both models share ownership of the one result set, so the rows are not copied and stay alive as
// long as the dialog. Both grids are built in either mode and modalitaBlob picks the visible one.
// The exports take m_testi whichever grid is shown.
TF_GestioneSQLResult::TF_GestioneSQLResult(std::shared_ptr<const core::fb::ResultSet> righe, bool modalitaBlob,
                                           QWidget *parent)
    : QDialog(parent)
    , m_griglia(righe, false)
    , m_testi(righe, true)
{
    setObjectName(u"F_GestioneSQLResult"_qs);
    setWindowTitle(u"Risultato del comando SQL"_qs);
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    db_griglia = Griglia(this, &m_griglia, "db_griglia");
    ASG_Risultati = Griglia(this, &m_testi, "ASG_Risultati");
    ASG_Risultati->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    db_griglia->setVisible(!modalitaBlob);
    ASG_Risultati->setVisible(modalitaBlob);
    StB_Stato = new QStatusBar(this);
    StB_Stato->setObjectName(u"StB_Stato"_qs);
    StB_Stato->setSizeGripEnabled(false);
    // Sizing to the contents and the record count belong to the normal grid; the other one
    // stretches its columns over the width of the window.
    if (!modalitaBlob) {
        services::AdattaAlTesto(db_griglia);
        StB_Stato->showMessage(u"Record trovati: "_qs + QString::number(m_griglia.rowCount()));
    }
    PSB_Excel = PulsanteComando(this, u"E&xcel"_qs, "PSB_Excel");
    PSB_CSV = PulsanteComando(this, u"&CSV"_qs, "PSB_CSV");
    PSB_Word = PulsanteComando(this, u"&Word"_qs, "PSB_Word");
    PSB_Esci = PulsanteComando(this, u"&Esci"_qs, "PSB_Esci");
    auto *comandi = new QHBoxLayout;
    for (QPushButton *b : {PSB_Excel, PSB_CSV, PSB_Word})
        comandi->addWidget(b);
    comandi->addStretch();
    comandi->addWidget(PSB_Esci);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(comandi);
    layout->addWidget(db_griglia);
    layout->addWidget(ASG_Risultati);
    layout->addWidget(StB_Stato);
    resize(800, 500);
    // Without an office component the two buttons stay disabled. Their handlers ask for it again
    // at the click and report the function as unavailable if it is missing.
    for (QPushButton *b : {PSB_Excel, PSB_Word})
        b->setEnabled(core::GetGriglieUfficio() != nullptr);
    connect(PSB_Excel, &QPushButton::clicked, this, &TF_GestioneSQLResult::PSB_ExcelClick);
    connect(PSB_CSV, &QPushButton::clicked, this, &TF_GestioneSQLResult::PSB_CSVClick);
    connect(PSB_Word, &QPushButton::clicked, this, &TF_GestioneSQLResult::PSB_WordClick);
    connect(PSB_Esci, &QPushButton::clicked, this, &QDialog::close);
}

void TF_GestioneSQLResult::PSB_ExcelClick()
{
    core::GriglieUfficio *griglie = core::GetGriglieUfficio();
    if (!griglie)
        return core::Errore(core::MessaggioFunzioneNonDisponibile);
    (void)griglie->EsportaGrigliaExcel(
        m_testi, {}, {}, true, [this] { return ScegliFileDalDesktop(this, u"xlsx file|*.xlsx"_qs, u"xlsx"_qs); });
}

QString TF_GestioneSQLResult::TestoCsv() const { return TestoCsvRisultato(m_testi); }

void TF_GestioneSQLResult::PSB_CSVClick()
{
    // An empty name means that no file was chosen, and nothing is written.
    const QString file = ScegliFileDalDesktop(this, u"csv file|*.csv"_qs, u"csv"_qs);
    if (!file.isEmpty())
        (void)core::SalvaTestoSuFile(TestoCsv(), file);
}

void TF_GestioneSQLResult::PSB_WordClick()
{
    core::GriglieUfficio *griglie = core::GetGriglieUfficio();
    if (!griglie)
        return core::Errore(core::MessaggioFunzioneNonDisponibile);
    // The office suite of the practice settings: Word, OpenOffice or none.
    const int tipoOffice = core::Personalizzazione(&core::PersonalizzazioniStudio::GetTIPO_OFFICE);
    // 1 exports to Word and 2 to OpenOffice; with another setting the click ends here without a
    // message.
    if (tipoOffice != 1 && tipoOffice != 2)
        return;
    QString percorso = core::GeneraNomeDocumentoTemporaneo(false).percorso;
    const core::Esito e = tipoOffice == 1 ? griglie->EsportaGrigliaWord(m_testi, percorso, 1)
                                          : griglie->EsportaGrigliaOpenOffice(m_testi, percorso, 1);
    // The document is opened only after a successful export, otherwise the message and details of
    // the outcome are shown.
    if (!e) {
        core::MostraMessaggio(e.messaggio, {core::mbOk}, core::TipoMessaggio::Errore, e.dettagli);
        return;
    }
    (void)core::ApriFile(percorso);
}

// Closing the dialog deletes it, and the history with it. The highlighter is not kept in a member
// because the editor's document, its parent, owns it.
TF_Gestione_SQL::TF_Gestione_SQL(core::Database *db, QWidget *parent)
    : QDialog(parent)
    , m_db(core::DatabaseOPredefinito(db))
{
    setObjectName(u"F_Gestione_SQL"_qs);
    setWindowTitle(u"Esecuzione di un comando SQL"_qs);
    setAttribute(Qt::WA_DeleteOnClose);
    ADVSQLMemo = new QPlainTextEdit(this);
    ADVSQLMemo->setObjectName(u"ADVSQLMemo"_qs);
    ADVSQLMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    ADVSQLMemo->setTabStopDistance(4 * ADVSQLMemo->fontMetrics().horizontalAdvance(u' '));
    // Key releases go to the editor while it has the focus, so the shortcuts are caught there by
    // eventFilter.
    ADVSQLMemo->installEventFilter(this);
    new EvidenziatoreSql(ADVSQLMemo->document());
    P_Legend = new QLabel(u"La data deve essere scritta in formato americano (MM/GG/AAAA)"_qs, this);
    P_Legend->setObjectName(u"P_Legend"_qs);
    SB_Prev = new QToolButton(this);
    SB_Prev->setObjectName(u"SB_Prev"_qs);
    SB_Prev->setArrowType(Qt::LeftArrow);
    SB_Prev->setToolTip(u"Si sposta sulla query precedente"_qs);
    SB_Prev->setEnabled(false);
    SB_Next = new QToolButton(this);
    SB_Next->setObjectName(u"SB_Next"_qs);
    SB_Next->setArrowType(Qt::RightArrow);
    SB_Next->setToolTip(u"Si sposta sulla query seguente"_qs);
    PngSpeedButton1 = PulsanteComando(this, u"&Esegui"_qs, "PngSpeedButton1");
    PngSpeedButton2 = PulsanteComando(this, u"Esegui &BLOB"_qs, "PngSpeedButton2");
    PSB_Salva = PulsanteComando(this, u"&Pulisci"_qs, "PSB_Salva");
    PSB_Annulla = PulsanteComando(this, u"E&sci"_qs, "PSB_Annulla");

    auto *testa = new QHBoxLayout;
    testa->addWidget(new QLabel(u"Comando:"_qs, this));
    testa->addStretch();
    testa->addWidget(SB_Prev);
    testa->addWidget(SB_Next);
    auto *comandi = new QHBoxLayout;
    for (QPushButton *b : {PngSpeedButton1, PngSpeedButton2, PSB_Salva})
        comandi->addWidget(b);
    comandi->addStretch();
    comandi->addWidget(PSB_Annulla);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(testa);
    layout->addWidget(ADVSQLMemo);
    layout->addWidget(P_Legend);
    layout->addLayout(comandi);
    resize(700, 450);

    connect(PngSpeedButton1, &QPushButton::clicked, this, &TF_Gestione_SQL::SB_EseguiClick);
    connect(PngSpeedButton2, &QPushButton::clicked, this, &TF_Gestione_SQL::SB_EseguiBlobClick);
    connect(PSB_Salva, &QPushButton::clicked, this, &TF_Gestione_SQL::SB_CancellaClick);
    connect(PSB_Annulla, &QPushButton::clicked, this, &QDialog::accept);
    connect(SB_Prev, &QToolButton::clicked, this, &TF_Gestione_SQL::SB_PrevClick);
    connect(SB_Next, &QToolButton::clicked, this, &TF_Gestione_SQL::SB_NextClick);
}

// The shortcuts are tied to the console's own actions: genera runs the statement, esci closes, and
// conferma goes to the clearing, which asks before it acts. The event is then passed on to the
// base class, not swallowed.
bool TF_Gestione_SQL::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (oggetto == ADVSQLMemo && evento->type() == QEvent::KeyRelease) {
        const auto *tasto = static_cast<QKeyEvent *>(evento);
        core::ComandiRapidi comandi;
        comandi.genera = [this](QObject *) { SB_EseguiClick(); };
        comandi.esci = [this](QObject *) { accept(); };
        comandi.conferma = [this](QObject *) { SB_CancellaClick(); };
        core::GestisciTastoRapido(ADVSQLMemo, tasto->key(), tasto->modifiers(), comandi);
    }
    return QDialog::eventFilter(oggetto, evento);
}

void TF_Gestione_SQL::SB_CancellaClick()
{
    // Clears the editor alone, after a yes; the list of earlier statements is not touched here.
    if (core::MostraMessaggio(u"Sei sicuro di voler cancellare il comando SQL?"_qs, {core::mbNo, core::mbSi},
                              core::TipoMessaggio::Domanda)
        == core::mbSi)
        ADVSQLMemo->clear();
}

// Runs the editor's text, shows the outcome and then records the statement. The recording comes
// after the catch, so a statement that failed is kept too and can be called back and corrected.
void TF_Gestione_SQL::EseguiComando(bool modalitaBlob)
{
    const QString testo = ADVSQLMemo->toPlainText();
    // Leading blanks and letter case do not matter: "  select * from T" gives SELECT and is read
    // as a query. A text that starts with anything else, a comment included, goes to Esegui.
    const bool query = testo.trimmed().left(6).toUpper() == u"SELECT";
    // Outside any unit of work each write is committed at once, or rolled back.
    try {
        if (!query) {
            (void)m_db->Esegui(core::ComandoSql(testo));
            core::MostraMessaggio(u"Comando SQL eseguito correttamente."_qs, {core::mbOk},
                                  core::TipoMessaggio::Informazioni);
        } else {
            // The result set is shared because the models of the result dialog hold on to it; an
            // empty one opens no dialog.
            auto righe = std::make_shared<const core::fb::ResultSet>(m_db->Seleziona(core::ComandoSql(testo)));
            if (righe->ContaRighe() == 0) {
                core::MostraMessaggio(u"Nessun record trovato con il comando SQL corrente."_qs, {core::mbOk},
                                      core::TipoMessaggio::Informazioni);
            } else {
                TF_GestioneSQLResult risultato(std::move(righe), modalitaBlob, this);
                risultato.exec();
            }
        }
    } catch (const core::fb::Error &e) {
        core::MostraMessaggio(kErroreSql + e.messaggio(), {core::mbOk}, core::TipoMessaggio::Errore);
    }
    // A statement brought back from the history and run unchanged is not modified, so it is not
    // added twice.
    if (ADVSQLMemo->document()->isModified() && !testo.trimmed().isEmpty()) {
        // Going to the last position first makes an edited old statement a new entry instead of
        // overwriting the old one. With 3 entries m_indice becomes 2, the step forward inserts the
        // text at 2 and moves to 3, and the step back returns to 2. The statement is thus in the
        // editor again, provided the last entry is blank; otherwise the step back would store that
        // one as well.
        m_indice = int(m_storico.size()) - 1;
        SB_NextClick();
        SB_PrevClick();
    }
    // Needed for the runs that recorded nothing, since MostraStorico has already done it for the
    // others.
    SegnaInvariato();
}

// Dropping the undo steps keeps an undo from bringing back the text of another history position.
// The cleared flag is what EseguiComando tests at the next run.
void TF_Gestione_SQL::SegnaInvariato()
{
    ADVSQLMemo->document()->clearUndoRedoStacks();
    ADVSQLMemo->document()->setModified(false);
}

// The last position is where new text is typed, and it is never overwritten. With 3 entries, text
// left at position 2 is inserted before the last entry, making 4, and blank text there is ignored.
// At position 0 or 1 the editor's text replaces the entry, so an edit made while browsing is kept.
void TF_Gestione_SQL::MemorizzaComando()
{
    const QStringList righe = ADVSQLMemo->toPlainText().split(u'\n');
    if (m_indice != m_storico.size() - 1)
        m_storico[m_indice] = righe;
    else if (!ADVSQLMemo->toPlainText().trimmed().isEmpty())
        m_storico.insert(m_indice, righe);
}

// m_indice must already be moved and valid, and the text being left already stored, because the
// editor's content is replaced here.
void TF_Gestione_SQL::MostraStorico()
{
    // Moving through the history is no edit: a statement shown again is unchanged.
    ADVSQLMemo->setPlainText(m_storico[m_indice].join(u'\n'));
    SegnaInvariato();
    AggiornaPulsantePrecedente();
}

// Storing comes before moving, as MemorizzaComando writes at the position being left. At position
// 0 the index stays and the same entry is shown again.
void TF_Gestione_SQL::SB_PrevClick()
{
    MemorizzaComando();
    if (m_indice > 0)
        --m_indice;
    MostraStorico();
}

void TF_Gestione_SQL::SB_NextClick()
{
    MemorizzaComando();
    // The size is read after MemorizzaComando, which may just have added an entry. New text typed
    // at the last position is therefore inserted and the step still reaches the last entry.
    if (m_indice < m_storico.size() - 1)
        ++m_indice;
    MostraStorico();
}

// Just the back arrow follows the position. The forward one stays enabled, because at the last
// position it still stores newly typed text.
void TF_Gestione_SQL::AggiornaPulsantePrecedente() { SB_Prev->setEnabled(!m_storico.isEmpty() && m_indice > 0); }

void ApriGestioneSQL(bool modale, QWidget *parent)
{
    // The rights are checked at every opening, also when a console already exists.
    if (!core::VerificaDirittiAmministrativi())
        return;
    if (!g_console)
        g_console = new TF_Gestione_SQL(nullptr, parent);
    // The modal form returns when the console is closed. The other returns at once, and raise
    // brings an already open console to the front.
    if (modale) {
        g_console->exec();
        return;
    }
    g_console->show();
    g_console->raise();
}

} // namespace vorkan::shell
