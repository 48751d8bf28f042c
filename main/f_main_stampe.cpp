// The main window's print buttons: the quick prints ("Stampa V."), the catalogue prints of the
// tabs ("Stampa") and the two Word requests of the employee and of the visit row.
#include "main/f_main.h"
#include "main/schedalista.h"

#include "core/base/apritorefile.h"
#include "core/base/notificatore.h"
#include "core/base/orologio.h"
#include "core/codes/tabelle.h"
#include "core/codes/tipitabella.h"
#include "core/documents/catalogoprototipi.h"
#include "core/documents/percorsidocumenti.h"
#include "core/documents/ufficio.h"
#include "core/files/cartelle.h"
#include "core/files/servizifile.h"
#include "core/files/widgets/sceltafile.h"
#include "core/ui/f_dlgerrmsg.h"
#include "core/ui/selezionaelenchi.h"
#include "documents/output/rapporti/stampeveloci.h"
#include "main/comandilivello.h"
#include "main/comandisenzaufficio.h"
#include "main/registro.h"
#include "records/company/azienda.h"
#include "records/employee_visit/dipendente.h"
#include "records/widgets/selezionastampa.h"
#include "services/grigliedipendenti.h"
#include "services/modellogriglia.h"
#include "shell/start/stampevisita.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

namespace vorkan::main {

using namespace core;

namespace {

const QString kTitoloSelezionaStampa = u"Seleziona stampa"_qs;

// The kind of the print chosen among the categories; nothing when cancelled.
std::optional<int> ChiediStampa(quint32 categorie)
{
    int tipo = 0;
    if (records::SelezionaStampa(kTitoloSelezionaStampa, categorie, tipo) != EsitoDialogo::Confermato)
        return std::nullopt;
    return tipo;
}

} // namespace

void TF_Main::creaComandiStampa()
{
    auto scheda = [this](int livello, QPushButton *&p, const char *nome, const QString &testo) {
        p = this->scheda(livello)->AggiungiComando(QString::fromLatin1(nome), testo);
    };
    scheda(kLivelloAziende, PSB_StampaFlashAzienda, "PSB_StampaFlashAzienda", u"Stampa V."_qs);
    scheda(kLivelloAziende, PSB_StampaAzienda, "PSB_StampaAzienda", u"Stampa"_qs);
    scheda(kLivelloDipendenti, PSB_StampaVeloceDip, "PSB_StampaVeloceDip", u"Stampa V."_qs);
    scheda(kLivelloDipendenti, PSB_StampaDipendente, "PSB_StampaDipendente", u"Stampa"_qs);
    scheda(kLivelloDipendenti, PSB_StampaDipZoltera, "PSB_StampaDipZoltera", u"Richieste"_qs);
    scheda(kLivelloVisite, PSB_StampaFlashVisita, "PSB_StampaFlashVisita", u"Stampa V."_qs);
    scheda(kLivelloVisite, PSB_StampaVisita, "PSB_StampaVisita", u"Stampa"_qs);
    scheda(kLivelloVisite, PSB_StampaQuelm, "PSB_StampaQuelm", u"QUELM"_qs);
    // Shown by the installation's variant once a list is loaded.
    PSB_StampaDipZoltera->setVisible(false);
    PSB_StampaQuelm->setVisible(false);
    // Until a visit row is current.
    PSB_StampaFlashVisita->setEnabled(false);

    connect(PSB_StampaFlashAzienda, &QPushButton::clicked, this, [this] { PSB_StampaFlashAziendaClick(); });
    connect(PSB_StampaAzienda, &QPushButton::clicked, this, [this] { PSB_StampaAziendaClick(); });
    connect(PSB_StampaVeloceDip, &QPushButton::clicked, this, [this] { PSB_StampaVeloceDipClick(); });
    connect(PSB_StampaDipendente, &QPushButton::clicked, this, [this] { PSB_StampaDipendenteClick(); });
    connect(PSB_StampaDipZoltera, &QPushButton::clicked, this, [this] { PSB_StampaDipZolteraClick(); });
    connect(PSB_StampaFlashVisita, &QPushButton::clicked, this, [this] { PSB_StampaFlashVisitaClick(); });
    connect(PSB_StampaVisita, &QPushButton::clicked, this, [this] { PSB_StampaVisitaClick(); });
    connect(PSB_StampaQuelm, &QPushButton::clicked, this, [this] { PSB_StampaQuelmClick(); });
}

void TF_Main::abilitaStampaVeloceVisita()
{
    PSB_StampaFlashVisita->setEnabled(true);
}

// Quick prints.

void TF_Main::PSB_StampaFlashVisitaClick()
{
    const int visita = GetCodiceVisitaSelezionata();
    if (visita == 0)
        return;
    const int azienda = GetCodiceAziendaSelezionata() != 0 ? GetCodiceAziendaSelezionata() : m_azienda;
    const QList<int> spuntate = shell::CaricaStampeVisita(visita);
    quint32 maschera = 0;
    shell::GetAttributiVisita(azienda, visita, maschera);
    documents::StampaVeloceVisita(this, azienda, visita, spuntate, maschera);
}

void TF_Main::PSB_StampaFlashAziendaClick()
{
    if (m_azienda != 0)
        documents::StampaVeloceAzienda(this, m_azienda);
}

void TF_Main::PSB_StampaVeloceDipClick()
{
    if (m_dipendente != 0)
        documents::StampaVeloceDipendente(this, m_azienda, m_dipendente);
}

// Catalogue prints of the tabs.

void TF_Main::PSB_StampaAziendaClick()
{
    const std::optional<int> tipo = ChiediStampa(1u << 1);
    if (!tipo)
        return;
    ImpostaStampaSelezionata(*tipo);
    StampaDaLista();
}

void TF_Main::PSB_StampaDipendenteClick()
{
    const std::optional<int> tipo = ChiediStampa(1u << 4);
    if (!tipo)
        return;
    ImpostaStampaSelezionata(*tipo);
    if (*tipo != 112) {
        StampaDaLista();
        return;
    }
    // The employee's template print: for several employees one folder and one output kind.
    QList<int> righe;
    const QList<int> codici = dipendentiSelezionati(&righe);
    QString cartella;
    int opzione = 0;
    if (codici.size() > 1) {
        cartella = ScegliCartella(this, u"Selezionare la cartella dove salvare i documenti"_qs, GetCartellaDesktop());
        if (cartella.isEmpty())
            return;
        const int scelta = ScegliTipoStampa();
        if (scelta != tsWord && scelta != tsPdf)
            return;
        opzione = scelta == tsPdf ? 2 : 1;
        StampaDaLista(codici, cartella, opzione);
    } else {
        StampaDaLista();
    }
    // The printed employees' rows read again (the print may have stamped them).
    services::TModelloGriglia &m = Modello(kLivelloDipendenti);
    if (righe.size() < 2) {
        const int riga = griglia(kLivelloDipendenti)->currentIndex().row();
        if (const int codice = GetCodiceDipendenteSelezionato(); riga >= 0 && codice != 0)
            (void)services::RiscriviRigaDipendente(codice, m, riga, false);
        return;
    }
    for (qsizetype i = 0; i < codici.size(); ++i)
        (void)services::RiscriviRigaDipendente(codici[i], m, righe[i], false);
    (void)ApriFile(cartella);
}

void TF_Main::PSB_StampaVisitaClick()
{
    int tipo = 0;
    if (const int visita = GetCodiceVisitaSelezionata(); visita != 0) {
        m_visita = visita;
        quint32 maschera = 0;
        shell::GetAttributiVisita(m_azienda, visita, maschera);
        if (maschera != 0) {
            const std::optional<int> scelto = ChiediStampa(maschera);
            if (!scelto)
                return;
            tipo = *scelto;
        }
    }
    ImpostaStampaSelezionata(tipo);
    StampaDaLista();
}

// Word requests.

void TF_Main::stampaRichiestaWord(const QString &modello,
                                  const std::function<QString(records::TR_Dipendente &, const QString &)> &destinazione)
{
    ModelliUfficio *ufficio = GetModelliUfficio();
    if (!ufficio) {
        Errore(MessaggioFunzioneNonDisponibile);
        return;
    }
    // The practice's own request templates, by the names its data give.
    const EsitoPrototipo prototipo = CercaPrototipoPratica(modello);
    if (!prototipo.ok) {
        Errore(u"Non è stato trovato il prototipo."_qs);
        return;
    }
    records::TRL_Dipendente lista;
    TFiltroDipendente filtro;
    filtro.SetCOD_AZI(m_azienda);
    filtro.SetCodice(m_dipendente);
    if (m_dipendente == 0 || !lista.Carica(filtro, {}, true)) {
        Errore(u"Il dipendente non è stato trovato in archivio."_qs, lista.GetUltimoErrore());
        return;
    }
    records::TR_Dipendente &dipendente = *lista.Elemento(0);
    const QString nomeAzienda = records::GetNomeAziendaDaCodice(m_azienda);
    const QString file = destinazione(dipendente, nomeAzienda);
    if (file.isEmpty())
        return;
    QString docx;
    if (const Esito e = ufficio->PrototipoModerno(prototipo.percorso, docx); !e) {
        Errore(e.messaggio, e.dettagli);
        return;
    }
    QFile::remove(file);
    QStringList log;
    if (!CopiaFile(docx, file, log)) {
        Errore(u"Sono occorsi errori nella copia dei seguenti file"_qs, log.join(u"\r\n"_qs));
        return;
    }
    if (!AttendiFileLibero(file)) {
        Errore(u"Il file \""_qs + file + u"\" risulta in uso: il documento non è stato compilato."_qs);
        return;
    }
    ListaValori valori;
    dipendente.GetValoriVisita({}, {}, nomeAzienda, {}, valori);
    if (!ufficio->PopolaDocumentoWord(file, valori.Righe(), true))
        return;
    if (ConsegnaDocumenti *consegna = GetConsegnaDocumenti())
        consegna->AnteprimaDocumento(file, TipoFormatoDoc::Ufficio, TipologiaUltimoFile::Dipendente, m_dipendente);
    else
        (void)ApriFile(file);
}

void TF_Main::PSB_StampaDipZolteraClick()
{
    QStringList modelli;
    if (SelezionaModelliRichiesta(u"Selezione richieste impegnative"_qs, modelli, false) != EsitoDialogo::Confermato
        || modelli.isEmpty())
        return;
    const QString modello = modelli.first();
    stampaRichiestaWord(modello, [&](records::TR_Dipendente &, const QString &) {
        const EsitoPercorso cartella = GeneraPercorsoDocumenti(false, true, m_azienda, m_dipendente);
        if (!cartella.ok) {
            Errore(cartella.errore);
            return QString();
        }
        // The result is a DOCX whatever the template's format.
        return cartella.percorso + Oggi().toString(u"yyyy_MM_dd "_qs) + QFileInfo(modello).completeBaseName()
            + u".docx"_qs;
    });
}

void TF_Main::PSB_StampaQuelmClick()
{
    const int riga = griglia(kLivelloVisite)->currentIndex().row();
    const QString descrizione = riga >= 0 ? Modello(kLivelloVisite).Testo(riga, 1) : QString();
    TRL_Esame esami;
    TFiltroTabelle filtro;
    filtro.SetDESCRIZ(descrizione);
    if (descrizione.isEmpty() || !esami.Carica(filtro, false, {})) {
        if (!esami.GetUltimoErrore().isEmpty())
            qCWarning(registroMain).noquote() << "Exam" << descrizione << "not read:" << esami.GetUltimoErrore();
        Errore(u"Esame non trovato in tabella esami."_qs);
        return;
    }
    const QString modello = esami.Elemento(0)->GetDOC_QUELM();
    if (modello.trimmed().isEmpty()) {
        Errore(u"L' esame selezionato non contiene nessun documento di stampa QUELM."_qs);
        return;
    }
    stampaRichiestaWord(modello, [&](records::TR_Dipendente &dipendente, const QString &nomeAzienda) {
        return GetCartellaTemp() + PulisciNomeFile(nomeAzienda) + u'_' + PulisciNomeFile(dipendente.GetNOM_DIP())
            + u'_' + PulisciNomeFile(descrizione) + u".docx"_qs;
    });
}

} // namespace vorkan::main
