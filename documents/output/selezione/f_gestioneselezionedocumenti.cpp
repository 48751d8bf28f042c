/*
 * Runs the window in which documents are picked, and hands the choice back or mails it to the
 * company. With a company or employee code the constructor fills the tree through CaricaAlbero,
 * and a search changes the choice in it; with neither, a search rebuilds the tree through
 * RicercaInTutteLeAziende. The model m_albero holds the state of each document and Selezione reads
 * the result from it, while m_selezionati is the number shown to the user. ApriSelezioneDocumenti
 * wraps the modal run and reads Selezione before the window is destroyed.
 */
#include "documents/output/selezione/f_gestioneselezionedocumenti.h"

#include "core/base/avanzamento.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/base/personalizzazionistudio.h"
#include "core/db/nomi.h"
#include "core/documents/percorsidocumenti.h"
#include "core/files/cartelle.h"
#include "core/files/documentiprotetti.h"
#include "core/files/servizifile.h"
#include "core/filters/filtri_dipendente.h"
#include "core/identity/ricerche.h"
#include "core/ui/cursoreattesa.h"
#include "documents/output/email/inviadocumentiemail.h"
#include "documents/output/selezione/criterioricerca.h"
#include "documents/output/selezione/trasferimentosuindicatore.h"
#include "forms/registry/gaugeinvioemail.h"
#include "records/employee_visit/dipendente.h"
#include "records/settings/personalizzazioni.h"
#include "services/documentipdf.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace vorkan::documents {

namespace {

using Stato = StatiNodoDocumenti::Stato;

// The file type first gives the chosen form of the state; StatoDi then turns it into the unchosen
// one when scelto is false. A file that is neither Word nor PDF becomes AltroScelto.
int StatoFile(const QString &file, bool scelto)
{
    const int stato = core::IsFileDoc(file) ? Stato::WordScelto
        : core::IsFilePdf(file)             ? Stato::PdfScelto
                                            : Stato::AltroScelto;
    return StatiNodoDocumenti::StatoDi(stato, scelto);
}
// Where the last element of a listed path starts (the lists never end in '/').
qsizetype InizioNome(const QString &percorso) { return percorso.lastIndexOf(u'/') + 1; }
QString NomeInPercorso(const QString &percorso) { return percorso.mid(InizioNome(percorso)); }

QLineEdit *Campo(QWidget *parent, const QString &nome, int larghezza = 0)
{
    auto *e = core::CreaControllo<QLineEdit>(parent, nome);
    if (larghezza)
        e->setMaximumWidth(larghezza);
    return e;
}
} // namespace

TF_GestioneSelezioneDocumenti::TF_GestioneSelezioneDocumenti(const RichiestaSelezioneDocumenti &richiesta,
                                                             QWidget *parent)
    : core::DialogoBase(parent)
    , m_richiesta(richiesta)
{
    setObjectName(u"TF_GestioneSelezioneDocumenti"_qs);
    setWindowTitle(u"Seleziona documenti"_qs);
    resize(720, 640);
    // Either code is enough to work on a loaded tree; with both at 0 the window searches the
    // folders of all companies, the same test PSB_SelezionaDocumentiClick makes.
    const bool conChiavi = richiesta.codiceAzienda != 0 || richiesta.codiceDipendente != 0;

    // The model before its view, so that it also goes first: the view then drops its
    // thousands of expanded rows without removing each from the model's records.
    m_albero = new ModelloAlberoDocumenti(this);
    TreeView1 = core::CreaControllo<QTreeView>(this, u"TreeView1"_qs);
    TreeView1->setHeaderHidden(true);
    // Every row has the one height of its text: the view lays out thousands without asking each.
    TreeView1->setUniformRowHeights(true);
    TreeView1->setModel(m_albero);
    TreeView1->installEventFilter(this);
    L_SelezionaDocumenti = core::CreaEtichetta(this, u"L_SelezionaDocumenti"_qs, u"Seleziona documenti contenenti"_qs);
    E_SelezionaDocumenti = Campo(this, u"E_SelezionaDocumenti"_qs);
    ChLB_Documenti = core::CreaControllo<QListWidget>(this, u"ChLB_Documenti"_qs);
    // The order matters: PSB_SelezionaDocumentiClick reads row 0 as idoneita and row 1 as
    // cartelle.
    for (const QString &voce : {u"Idoneità"_qs, u"Cartelle"_qs}) {
        auto *v = new QListWidgetItem(voce, ChLB_Documenti);
        v->setFlags(v->flags() | Qt::ItemIsUserCheckable);
        v->setCheckState(Qt::Unchecked);
    }
    ChLB_Documenti->setMaximumHeight(48);
    MLE_Anno = Campo(this, u"MLE_Anno"_qs, 60);
    MLE_Mese = Campo(this, u"MLE_Mese"_qs, 40);
    MLE_Giorno = Campo(this, u"MLE_Giorno"_qs, 40);
    PSB_SelezionaDocumenti = core::CreaPulsante(this, u"PSB_SelezionaDocumenti"_qs, u"&Seleziona"_qs);
    ChB_SoloDocWord = core::CreaCasella(this, u"ChB_SoloDocWord"_qs, u"Seleziona solo documenti Word"_qs);
    ChB_SoloDocPDF = core::CreaCasella(this, u"ChB_SoloDocPDF"_qs, u"Seleziona solo documenti PDF"_qs);
    ChB_UnaCartellaPerDip = core::CreaCasella(this, u"ChB_UnaCartellaPerDip"_qs,
                                              u"Crea una cartella per ogni dipendente"_qs);
    ChB_ConvertiWordInPdf = core::CreaCasella(this, u"ChB_ConvertiWordInPdf"_qs, u"Converti Word in PDF"_qs);
    PSB_DipAttivi = core::CreaPulsante(this, u"PSB_DipAttivi"_qs, u"Seleziona dip. attivi"_qs);
    PSB_Espandi = core::CreaPulsante(this, u"PSB_Espandi"_qs, u"Espandi"_qs);
    PSB_Comprimi = core::CreaPulsante(this, u"PSB_Comprimi"_qs, u"Comprimi"_qs);
    PSB_SelezionaTutti = core::CreaPulsante(this, u"PSB_SelezionaTutti"_qs, u"Seleziona tutti"_qs);
    PSB_DeselezionaTutti = core::CreaPulsante(this, u"PSB_DeselezionaTutti"_qs, u"Deseleziona tutti"_qs);
    I_Su = core::CreaPulsanteRapido(this, u"I_Su"_qs, u"▲"_qs);
    I_Giu = core::CreaPulsanteRapido(this, u"I_Giu"_qs, u"▼"_qs);
    P_SalvaIn = core::CreaControllo<QWidget>(this, u"P_SalvaIn"_qs);
    E_SalvaDocumentiIn = Campo(P_SalvaIn, u"E_SalvaDocumentiIn"_qs);
    SB_DiaPathInstall = core::CreaPulsanteRapido(P_SalvaIn, u"SB_DiaPathInstall"_qs, u"..."_qs);
    L_NomeDocFinale = core::CreaEtichetta(P_SalvaIn, u"L_NomeDocFinale"_qs, u"Nome documento finale"_qs);
    E_NomeDocFinale = Campo(P_SalvaIn, u"E_NomeDocFinale"_qs);
    PSB_InviaEmail = core::CreaPulsante(this, u"PSB_InviaEmail"_qs, u"&Invia\nEmail"_qs);
    G_Email = core::CreaControllo<QProgressBar>(this, u"G_Email"_qs);
    G_Email->setVisible(false);
    m_gauge = std::make_unique<forms::GaugeInvioEmail>(G_Email);
    // Built on the gauge, so it comes after it. The members are declared in the same order, hence
    // the gauge is also destroyed last.
    m_trasferimento = std::make_unique<TrasferimentoSuIndicatore>(*m_gauge);
    L_NrDocSelezionati = core::CreaEtichetta(this, u"L_NrDocSelezionati"_qs, QString());
    PSB_Conferma = core::CreaPulsante(this, u"PSB_Conferma"_qs, u"&Conferma"_qs);
    PSB_Annulla = core::CreaPulsante(this, u"PSB_Annulla"_qs, u"&Annulla"_qs);

    auto *ricerca = new QGridLayout;
    ricerca->addWidget(L_SelezionaDocumenti, 0, 0, 1, 4);
    ricerca->addWidget(E_SelezionaDocumenti, 1, 0, 1, 4);
    ricerca->addWidget(ChLB_Documenti, 2, 0, 1, 4);
    ricerca->addWidget(core::CreaEtichetta(this, u"L_Anno"_qs, u"Anno"_qs), 3, 0);
    ricerca->addWidget(core::CreaEtichetta(this, u"L_Mese"_qs, u"Mese"_qs), 3, 1);
    ricerca->addWidget(core::CreaEtichetta(this, u"L_Giorno"_qs, u"Giorno"_qs), 3, 2);
    ricerca->addWidget(MLE_Anno, 4, 0);
    ricerca->addWidget(MLE_Mese, 4, 1);
    ricerca->addWidget(MLE_Giorno, 4, 2);
    ricerca->addWidget(PSB_SelezionaDocumenti, 4, 3);
    auto *destra = new QVBoxLayout;
    destra->addLayout(ricerca);
    for (QWidget *w : std::initializer_list<QWidget *>{
             ChB_SoloDocWord, ChB_SoloDocPDF, ChB_UnaCartellaPerDip, ChB_ConvertiWordInPdf, PSB_DipAttivi, PSB_Espandi,
             PSB_Comprimi, PSB_SelezionaTutti, PSB_DeselezionaTutti, PSB_InviaEmail, G_Email})
        destra->addWidget(w);
    destra->addStretch();
    auto *frecce = new QVBoxLayout;
    frecce->addStretch();
    frecce->addWidget(I_Su);
    frecce->addWidget(I_Giu);
    frecce->addStretch();
    auto *centro = new QHBoxLayout;
    centro->addLayout(frecce);
    centro->addWidget(TreeView1, 1);
    centro->addLayout(destra);
    auto *salvaIn = new QGridLayout(P_SalvaIn);
    salvaIn->setContentsMargins(0, 0, 0, 0);
    salvaIn->addWidget(core::CreaEtichetta(P_SalvaIn, u"L_SalvaDocumentiIn"_qs, u"Salva documenti in"_qs), 0, 0);
    salvaIn->addWidget(E_SalvaDocumentiIn, 0, 1);
    salvaIn->addWidget(SB_DiaPathInstall, 0, 2);
    salvaIn->addWidget(L_NomeDocFinale, 1, 0);
    salvaIn->addWidget(E_NomeDocFinale, 1, 1, 1, 2);
    auto *fondo = new QHBoxLayout;
    fondo->addWidget(L_NrDocSelezionati, 1);
    fondo->addWidget(PSB_Conferma);
    fondo->addWidget(PSB_Annulla);
    auto *l = new QVBoxLayout(this);
    l->addLayout(centro, 1);
    l->addWidget(P_SalvaIn);
    l->addLayout(fondo);

    PSB_InviaEmail->setEnabled(richiesta.abilitaEmail);
    G_Email->setEnabled(richiesta.abilitaEmail);
    E_SalvaDocumentiIn->setText(richiesta.cartella.trimmed());
    L_NomeDocFinale->setVisible(richiesta.mostraNomeFinale);
    E_NomeDocFinale->setVisible(richiesta.mostraNomeFinale);
    E_NomeDocFinale->setText(richiesta.nomeFinale);
    P_SalvaIn->setVisible(richiesta.mostraSalvaIn || richiesta.mostraNomeFinale);
    E_SalvaDocumentiIn->setVisible(richiesta.mostraSalvaIn);
    SB_DiaPathInstall->setVisible(richiesta.mostraSalvaIn);
    ChB_UnaCartellaPerDip->setVisible(richiesta.mostraUnaCartellaPerDip);
    // PSB_DipAttiviClick needs the in-service marks set by CaricaAlbero, which the search over all
    // companies does not hand over.
    PSB_DipAttivi->setVisible(richiesta.codiceAzienda != 0);
    ChB_ConvertiWordInPdf->setVisible(richiesta.mostraConvertiWordInPdf);
    if (conChiavi) {
        // Needs the model and the controls above, and comes before the connections below, so
        // filling the tree triggers no slot of this window.
        CaricaAlbero();
        TreeView1->expandAll();
    } else {
        // Hidden while unticked, the two boxes make Ammesso accept every document of the search.
        ChB_SoloDocWord->setVisible(false);
        ChB_SoloDocPDF->setVisible(false);
        L_SelezionaDocumenti->setText(u"Ricerca documenti contenenti"_qs);
        PSB_SelezionaDocumenti->setText(u"Ricerca"_qs);
    }
    ImpostaContatore(0);

    connect(m_albero, &ModelloAlberoDocumenti::SpuntaChiesta, this, &TF_GestioneSelezioneDocumenti::Alterna);
    connect(PSB_SelezionaDocumenti, &QPushButton::clicked, this,
            &TF_GestioneSelezioneDocumenti::PSB_SelezionaDocumentiClick);
    connect(PSB_InviaEmail, &QPushButton::clicked, this, &TF_GestioneSelezioneDocumenti::PSB_InviaEmailClick);
    connect(PSB_Conferma, &QPushButton::clicked, this, &TF_GestioneSelezioneDocumenti::PSB_ConfermaClick);
    connect(PSB_Annulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(PSB_SelezionaTutti, &QPushButton::clicked, this, &TF_GestioneSelezioneDocumenti::PSB_SelezionaTuttiClick);
    connect(PSB_DeselezionaTutti, &QPushButton::clicked, this,
            &TF_GestioneSelezioneDocumenti::PSB_DeselezionaTuttiClick);
    connect(PSB_DipAttivi, &QPushButton::clicked, this, &TF_GestioneSelezioneDocumenti::PSB_DipAttiviClick);
    connect(PSB_Espandi, &QPushButton::clicked, TreeView1, &QTreeView::expandAll);
    connect(PSB_Comprimi, &QPushButton::clicked, TreeView1, &QTreeView::collapseAll);
    connect(I_Su, &QToolButton::clicked, this, &TF_GestioneSelezioneDocumenti::I_SuClick);
    connect(I_Giu, &QToolButton::clicked, this, &TF_GestioneSelezioneDocumenti::I_GiuClick);
    connect(SB_DiaPathInstall, &QToolButton::clicked, this, [this] {
        const QString c = QFileDialog::getExistingDirectory(this, QString(), E_SalvaDocumentiIn->text());
        // A cancelled folder dialog gives an empty string, and the folder entered before stays.
        if (!c.isEmpty())
            E_SalvaDocumentiIn->setText(c);
    });
}

// Defined here because deleting the two unique_ptr members needs their full types, which the
// header only declares.
TF_GestioneSelezioneDocumenti::~TF_GestioneSelezioneDocumenti() = default;

// Reads the employees of the company, or the single one asked for, lists the folder of each and
// adds a node per employee with the files below it. Runs once, from the constructor.
void TF_GestioneSelezioneDocumenti::CaricaAlbero()
{
    core::Database *db = m_richiesta.db;
    const QString nomeAzienda = core::GetNomeAzienda(m_richiesta.codiceAzienda, db);
    m_baseDocumenti = core::CartellaAzienda(nomeAzienda);
    records::TRL_Dipendente lista(db);
    core::TFiltroDipendente filtro;
    filtro.SetCOD_AZI(int(m_richiesta.codiceAzienda));
    if (m_richiesta.codiceDipendente)
        filtro.SetListaCOD_DIP({int(m_richiesta.codiceDipendente)});
    if (!lista.Carica(filtro, {}, false)) {
        // No employee leaves the tree empty; a failed read is told.
        if (!lista.GetUltimoErrore().isEmpty())
            core::Errore(lista.GetUltimoErrore());
        return;
    }
    const bool senzaLicenziati = records::PersonalizzazioneCorrente(&records::TR_Personalizzazioni::GetNOT_DIP_LIC);
    const bool perData = core::Personalizzazione(&core::PersonalizzazioniStudio::GetNOM_FIL_DAT);
    const QDate oggi = core::Oggi();
    const QString documenti = core::GetCartellaDocumenti();
    core::Avanzamento &avanzamento = core::GetAvanzamento();
    avanzamento.Apri(lista.Conta(), u"Ricerca documenti dei dipendenti"_qs);
    m_albero->Ricomincia();
    for (int i = 0; i < lista.Conta(); ++i) {
        records::TR_Dipendente *d = lista.Elemento(i);
        avanzamento.Aggiorna(1);
        const bool inServizio = d->IsAttivoAllaData(oggi, true);
        // With the setting on, an employee not in service today is left out, but after Aggiorna,
        // so that the progress still reaches lista.Conta().
        if (senzaLicenziati && !inServizio)
            continue;
        const QString cartella = core::GetPercorsoDocumentiDipendente(nomeAzienda, d->GetNOM_DIP(), d->GetDAT_NAS());
        // The listing comes in name order.
        QStringList file;
        core::ElencaFileCartella(cartella, file, {}, true, true, false);
        // Only Word and PDF files enter this tree; the search over all companies has no such step.
        file.removeIf([](const QString &f) { return !core::IsFileDoc(f) && !core::IsFilePdf(f); });
        // Gives up the name order where the setting asks for it. This order matters beyond the
        // view, since Selezione returns the documents as the tree has them.
        if (perData)
            services::OrdinaDocumentiPdf(file);
        if (file.isEmpty())
            continue;
        // The last argument marks the employee as in service today (1) or not (2);
        // PSB_DipAttiviClick reads it back through InServizio.
        const int nodo = m_albero->Aggiungi(-1, d->GetNOM_DIP(), Stato::Dipendente, inServizio ? 1 : 2);
        for (const QString &f : file) {
            // The model gets an offset into the path: the length of the company folder when the
            // file lies below it, else that of the general documents folder. With a base of
            // /doc/A/, 7 characters long, the offset in /doc/A/B/x.pdf points at B/x.pdf.
            const QString &base = f.startsWith(m_baseDocumenti) ? m_baseDocumenti : documenti;
            m_albero->AggiungiDocumento(nodo, f, base.size(), StatoFile(f, false));
        }
    }
    m_albero->Completa();
    avanzamento.Chiudi();
}

// With no box ticked everything passes; with one, just that type; with both, Word and PDF but no
// other type. Passing true to StatoDi folds chosen and unchosen together, so three cases cover
// both.
bool TF_GestioneSelezioneDocumenti::Ammesso(int stato) const
{
    const bool word = ChB_SoloDocWord->isChecked(), pdf = ChB_SoloDocPDF->isChecked();
    switch (StatoDi(stato, true)) {
    case Stato::WordScelto:
        return word || !pdf;
    case Stato::PdfScelto:
        return pdf || !word;
    default:
        return !word && !pdf;
    }
}

// Keeps the number and its label in step, so m_selezionati is assigned nowhere else. The singular
// is for 1 alone: 0 reads "Selezionati 0 documenti".
void TF_GestioneSelezioneDocumenti::ImpostaContatore(int n)
{
    m_selezionati = n;
    L_NrDocSelezionati->setText(n == 1 ? u"Selezionato 1 documento"_qs
                                       : u"Selezionati "_qs + QString::number(n) + u" documenti"_qs);
}

void TF_GestioneSelezioneDocumenti::AggiornaContatore()
{
    int n = 0;
    for (int d : m_albero->Documenti())
        n += IsScelto(m_albero->StatoNodo(d)) ? 1 : 0;
    ImpostaContatore(n);
}

// Reached from the model's SpuntaChiesta and from the space bar. A type the filter boxes hold back
// keeps its state, so a chosen PDF cannot be cleared by hand while only the Word box is ticked.
void TF_GestioneSelezioneDocumenti::Alterna(int nodo)
{
    const int stato = m_albero->StatoNodo(nodo);
    if (!IsDocumento(stato) || !Ammesso(stato)) {
        m_albero->ImpostaStato(nodo, stato); // the check mark back to what the state says
        return;
    }
    const bool scelto = !IsScelto(stato);
    m_albero->ImpostaStato(nodo, StatoDi(stato, scelto));
    // A single toggle moves the count by one, say from 3 to 4, without going over the whole tree.
    ImpostaContatore(m_selezionati + (scelto ? 1 : -1));
}

bool TF_GestioneSelezioneDocumenti::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (oggetto == TreeView1 && evento->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(evento)->key() == Qt::Key_Space) {
        // Space toggles Word and PDF documents only.
        if (const int nodo = ModelloAlberoDocumenti::Nodo(TreeView1->currentIndex()); nodo >= 0) {
            const int tipo = StatoDi(m_albero->StatoNodo(nodo), true);
            if (tipo == Stato::WordScelto || tipo == Stato::PdfScelto)
                Alterna(nodo);
        }
        // The key is consumed even when nothing was toggled, so the view's own reaction to the
        // space bar does not run.
        return true;
    }
    return core::DialogoBase::eventFilter(oggetto, evento);
}

// Matches the criteria against the loaded tree, or passes them on when there is no code. Year
// 2024, month 05 and day 07 give 2024_05_07, 20240507 and 07052024, so a name is found with any of
// these spellings of the date.
void TF_GestioneSelezioneDocumenti::PSB_SelezionaDocumentiClick()
{
    RicercaDocumenti r;
    r.testo = E_SelezionaDocumenti->text();
    r.idoneita = ChLB_Documenti->item(0)->checkState() == Qt::Checked;
    r.cartelle = ChLB_Documenti->item(1)->checkState() == Qt::Checked;
    r.anno = MLE_Anno->text();
    r.mese = MLE_Mese->text();
    r.giorno = MLE_Giorno->text();
    // A month or day on its own, without a year, is no criterion: PatternRicerca would give three
    // empty patterns.
    if (!HaContenuto(r)) {
        core::Informa(u"Impostare il contenuto da ricercare."_qs);
        return;
    }
    const std::array<QString, 3> pattern = PatternRicerca(r);
    if (m_richiesta.codiceAzienda == 0 && m_richiesta.codiceDipendente == 0) {
        RicercaInTutteLeAziende(pattern);
        return;
    }
    int trovati = 0;
    for (int d : m_albero->Documenti()) {
        const QString testo = m_albero->Testo(d);
        bool corrisponde = false;
        for (const QString &p : pattern)
            corrisponde = corrisponde || (!p.isEmpty() && core::VerificaCriterioRicerca(p, testo));
        const int stato = m_albero->StatoNodo(d);
        if (!corrisponde) {
            // A document that matches no pattern loses its choice, even one ticked by hand. The
            // false holds back the notice for the single node; AvvisaStati gives one for all after
            // the loop.
            m_albero->ImpostaStato(d, StatoDi(stato, false), false);
            continue;
        }
        ++trovati;
        if (Ammesso(stato))
            m_albero->ImpostaStato(d, StatoDi(stato, true), false);
    }
    m_albero->AvvisaStati();
    ImpostaContatore(trovati);
}

// Goes down from company folders to employee folders to files, taking the names from the folders
// and not from the database. The documents found replace the former tree and start out chosen, so
// trovati is also the number chosen at the end.
void TF_GestioneSelezioneDocumenti::RicercaInTutteLeAziende(const std::array<QString, 3> &pattern)
{
    const core::CursoreAttesa attesa;
    const QString aziende = core::CartellaAziende();
    QStringList cartelleAziende;
    core::ElencaCartella(aziende, cartelleAziende);
    core::Avanzamento &avanzamento = core::GetAvanzamento();
    avanzamento.Apri(int(cartelleAziende.size()), u"Ricerca cartelle azienda"_qs);
    // The tree is filled behind one reset: the view sees it only when complete.
    m_albero->Ricomincia();
    int trovati = 0;
    for (qsizetype i = 0; i < cartelleAziende.size(); ++i) {
        const QString &cartellaAzienda = cartelleAziende.at(i);
        const QString contoAzienda = u"Azienda "_qs + QString::number(i + 1) + u" di "_qs
            + QString::number(cartelleAziende.size());
        avanzamento.ImpostaTesti(u"Ricerca cartelle dipendenti"_qs, contoAzienda, QString());
        QStringList dipendenti;
        core::ElencaCartella(cartellaAzienda, dipendenti);
        // The company node is made at the first hit, so a company without matching files does not
        // appear in the tree.
        int nodoAzienda = -1;
        for (qsizetype j = 0; j < dipendenti.size(); ++j) {
            avanzamento.ImpostaTesti(u"Ricerca cartelle dipendenti"_qs,
                                     contoAzienda + u" Dip."_qs + QString::number(j + 1) + u" di "_qs
                                         + QString::number(dipendenti.size()),
                                     QString());
            QStringList file;
            // The listing itself applies the patterns, so every file it returns counts as a hit
            // and no filter by type follows.
            core::ElencaFileCartella(dipendenti.at(j), file, {}, true, true, false, {}, pattern[0], pattern[1],
                                     pattern[2]);
            if (file.isEmpty())
                continue;
            // The listing is in name order and the paths share their folder: no sort, no stat for the names.
            if (nodoAzienda < 0)
                nodoAzienda = m_albero->Aggiungi(-1, NomeInPercorso(cartellaAzienda), Stato::Azienda);
            const int nodoDipendente = m_albero->Aggiungi(nodoAzienda, NomeInPercorso(dipendenti.at(j)),
                                                          Stato::Dipendente);
            const qsizetype inizio = InizioNome(file.front());
            for (const QString &f : file)
                m_albero->AggiungiDocumento(nodoDipendente, f, inizio, StatoFile(f, true));
            trovati += int(file.size());
        }
        // One step per company, to match the total given to Apri; the employees change just the
        // texts.
        avanzamento.Aggiorna(1);
    }
    m_albero->Completa();
    avanzamento.Chiudi();
    // The reset of the model drops the expanded state of the rows, so they are opened again.
    TreeView1->expandAll();
    ImpostaContatore(trovati);
}

// Takes every document of the tree without asking Ammesso: the filter boxes have no say here, nor
// in PSB_DeselezionaTuttiClick.
void TF_GestioneSelezioneDocumenti::PSB_SelezionaTuttiClick()
{
    for (int d : m_albero->Documenti())
        m_albero->ImpostaStato(d, StatoDi(m_albero->StatoNodo(d), true), false);
    m_albero->AvvisaStati();
    AggiornaContatore();
}

void TF_GestioneSelezioneDocumenti::PSB_DeselezionaTuttiClick()
{
    for (int d : m_albero->Documenti())
        m_albero->ImpostaStato(d, StatoDi(m_albero->StatoNodo(d), false), false);
    m_albero->AvvisaStati();
    AggiornaContatore();
}

// Relies on the mark 1 that CaricaAlbero gives to employees in service today; a document without a
// parent node is passed over.
void TF_GestioneSelezioneDocumenti::PSB_DipAttiviClick()
{
    int n = 0;
    for (int d : m_albero->Documenti()) {
        const int dipendente = m_albero->Padre(d);
        if (dipendente < 0 || m_albero->InServizio(dipendente) != 1)
            continue;
        const int stato = m_albero->StatoNodo(d);
        // What the filter boxes do not let through is taken as another document.
        m_albero->ImpostaStato(d, Ammesso(stato) ? StatoDi(stato, true) : int(Stato::AltroScelto), false);
        ++n;
    }
    m_albero->AvvisaStati();
    ImpostaContatore(n);
}

// Moves the current document one place, up with -1 and down with 1; company and employee nodes
// stay put. The order of Selezione().documenti follows the move.
void TF_GestioneSelezioneDocumenti::Sposta(int verso)
{
    const int nodo = ModelloAlberoDocumenti::Nodo(TreeView1->currentIndex());
    if (nodo < 0 || m_albero->Padre(nodo) < 0 || !IsDocumento(m_albero->StatoNodo(nodo)))
        return;
    // The moved document becomes current again, so repeated clicks keep moving the same one.
    if (m_albero->Sposta(nodo, verso))
        TreeView1->setCurrentIndex(m_albero->Indice(nodo));
}

void TF_GestioneSelezioneDocumenti::I_SuClick() { Sposta(-1); }

void TF_GestioneSelezioneDocumenti::I_GiuClick() { Sposta(1); }

void TF_GestioneSelezioneDocumenti::PSB_ConfermaClick()
{
    const QString cartella = E_SalvaDocumentiIn->text().trimmed();
    // mkpath creates missing folders and also succeeds when the folder is already there. A failure
    // leaves the window open with the choice intact. Without the save-in field the folder is not
    // tested, as Selezione ignores it then.
    if (m_richiesta.mostraSalvaIn && (cartella.isEmpty() || !QDir().mkpath(cartella))) {
        core::Errore(u"Cartella di salvataggio documenti non impostata correttamente."_qs);
        return;
    }
    accept();
}

// Reads the model and the controls at the moment of the call, so the window must still exist. The
// optional values depend on the flags of the request and not on the visibility of their controls,
// which are all hidden once the window has closed.
SelezioneDocumenti TF_GestioneSelezioneDocumenti::Selezione() const
{
    SelezioneDocumenti s;
    for (int d : m_albero->Documenti())
        if (IsScelto(m_albero->StatoNodo(d)))
            s.documenti.append(m_albero->Percorso(d));
    s.nomeFinale = E_NomeDocFinale->text();
    if (m_richiesta.mostraSalvaIn)
        s.cartella = E_SalvaDocumentiIn->text().trimmed();
    s.soloDocWord = ChB_SoloDocWord->isChecked();
    s.soloDocPdf = ChB_SoloDocPDF->isChecked();
    s.unaCartellaPerDip = ChB_UnaCartellaPerDip->isChecked();
    s.convertiWordInPdf = m_richiesta.mostraConvertiWordInPdf && ChB_ConvertiWordInPdf->isChecked();
    return s;
}

// Checks the choice and the address, copies the documents to a temporary folder and mails the
// copies. A failed check or copy tells the user and ends the method with nothing sent; the window
// stays open either way.
void TF_GestioneSelezioneDocumenti::PSB_InviaEmailClick()
{
    const QStringList scelti = Selezione().documenti;
    if (scelti.isEmpty()) {
        core::Errore(u"Nessun documento selezionato."_qs);
        return;
    }
    core::Database *db = m_richiesta.db;
    const QString email = core::GetEmailAzienda(m_richiesta.codiceAzienda, db).trimmed();
    if (email.isEmpty()) {
        core::Errore(u"Email azienda non impostata."_qs);
        return;
    }
    // The copies go to a fresh private folder, the only one removed afterwards: the user's
    // folders are never emptied or deleted.
    const QString privata = core::GetCartellaTempWindows();
    // Random characters replace XXXXXX and make the folder unique; it is deleted with copie when
    // the method returns, after the sending. The second form adds no separator, so privata has to
    // end with one.
    QTemporaryDir copie(privata.isEmpty() ? QDir::tempPath() + u"/invio-XXXXXX"_qs : privata + u"invio-XXXXXX"_qs);
    QStringList errori, file;
    {
        // The block ends this wait cursor before an error message can appear.
        const core::CursoreAttesa attesa;
        for (const QString &documento : scelti) {
            QString origine = documento;
            const bool protetto = core::IsDocumentoProtetto(documento);
            if (protetto)
                origine = core::SproteggiDocumento(documento, true, false, true);
            // An empty path means the protection could not be removed. The loop goes on, so that
            // the message can list all the documents that failed.
            if (origine.isEmpty()) {
                errori.append(documento);
                continue;
            }
            // The copies share one folder, so the name of the source folder goes in front:
            // idoneita.pdf from Alfa and from Beta become "Alfa idoneita.pdf" and "Beta
            // idoneita.pdf". It is taken from documento, since the unprotected file may lie
            // elsewhere.
            const QString copia = copie.filePath(
                core::PulisciNomeFile(QFileInfo(documento).dir().dirName() + u' ' + QFileInfo(origine).fileName()));
            if (copie.isValid() && core::CopiaFile(origine, copia, errori))
                file.append(copia);
            // For a protected document origine is the unprotected file, which goes even when the
            // copy failed. Otherwise origine is the user's own document and must stay.
            if (protetto)
                QFile::remove(origine);
        }
    }
    // One failed copy stops the whole sending, so the company never gets just a part of the
    // choice. The folder is tested apart because an invalid one adds nothing to errori.
    if (!copie.isValid() || !errori.isEmpty()) {
        core::Errore(u"Errori occorsi in copia file non è possibile procedere all'invio dell' email."_qs,
                     errori.join(u'\n'));
        return;
    }
    DocumentiEmail invio;
    invio.azienda = true;
    invio.codiceAzienda = int(m_richiesta.codiceAzienda);
    invio.nomeAzienda = core::GetNomeAzienda(m_richiesta.codiceAzienda, db);
    invio.destinatari = email;
    invio.documenti = file;
    invio.percorsiCompleti = true;
    const core::CursoreAttesa attesa;
    // Every outcome has been shown by the sending itself; the copies go with the folder.
    (void)InviaDocumentiEmail(invio, m_trasferimento.get(), db);
}

// Blocks until the window closes. On a cancel selezione keeps what the caller had in it.
bool ApriSelezioneDocumenti(const RichiestaSelezioneDocumenti &richiesta, SelezioneDocumenti &selezione)
{
    TF_GestioneSelezioneDocumenti finestra(richiesta, QApplication::activeWindow());
    if (finestra.exec() != QDialog::Accepted)
        return false;
    selezione = finestra.Selezione();
    return true;
}

// Translates between the exports and the window. A cancel gives back scelta as built, without
// scelto set; values with no place in scelta, such as nomeFinale, are dropped.
core::SceltaDocumenti SelettoreDocumentiFinestra::Scegli(qint64 codiceAzienda)
{
    RichiestaSelezioneDocumenti r;
    r.codiceAzienda = codiceAzienda;
    // Over every company the documents go to a folder the user names; for one company
    // to the desktop, one folder per employee when asked.
    r.mostraSalvaIn = codiceAzienda == 0;
    r.mostraUnaCartellaPerDip = codiceAzienda != 0;
    SelezioneDocumenti s;
    core::SceltaDocumenti scelta;
    if (!ApriSelezioneDocumenti(r, s))
        return scelta;
    scelta.scelto = true;
    scelta.file = s.documenti;
    scelta.cartella = s.cartella;
    scelta.cartellaPerDipendente = s.unaCartellaPerDip;
    return scelta;
}

} // namespace vorkan::documents
