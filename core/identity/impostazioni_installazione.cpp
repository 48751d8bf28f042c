#include "core/identity/impostazioni_installazione.h"

#include "core/files/impostazioni.h"
#include "core/identity/interruttori_installazione.h"

#include <QFile>

#include <sys/stat.h>

#include <ctime>
#include <mutex>

namespace vorkan::core {

namespace {

// What tells one state of the settings file from another without reading it.
struct Identita {
    QString percorso;
    bool esiste = false;
    dev_t dispositivo = 0;
    ino_t inode = 0;
    off_t dimensione = 0;
    qint64 modifica = 0; // ns
    qint64 cambio = 0;   // ns
    bool operator==(const Identita &) const = default;
};

// The path encoded for the system once per place it is looked for: the folders
// rarely change in a run.
struct PercorsoCodificato {
    QString percorso;
    QByteArray codificato;
};

Identita IdentitaFile(const QString &percorso, PercorsoCodificato &cache)
{
    QString &ultimo = cache.percorso;
    QByteArray &codificato = cache.codificato;
    if (percorso != ultimo) {
        ultimo = percorso;
        codificato = QFile::encodeName(percorso);
    }
    Identita id;
    id.percorso = percorso;
    struct stat st { };
    if (::stat(codificato.constData(), &st) != 0)
        return id;
    id.esiste = true;
    id.dispositivo = st.st_dev;
    id.inode = st.st_ino;
    id.dimensione = st.st_size;
    id.modifica = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    id.cambio = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return id;
}

// A file changed in place within one tick of the file system's clock keeps its
// identity: a reading is reused only when it was made well after the file's last
// change, as git treats "racily clean" files.
constexpr qint64 kMargineNs = qint64(2) * 1000000000;

qint64 AdessoNs()
{
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

struct Lettura {
    Identita identita;
    qint64 quando = 0; // ns, before the file was read
    ImpostazioniInstallazione impostazioni;
};

std::mutex g_mutex;
std::optional<Lettura> g_ultima;

} // namespace

ImpostazioniInstallazione::ImpostazioniInstallazione()
{
    static const std::shared_ptr<const Dati> vuoti = std::make_shared<const Dati>();
    m_dati = vuoti;
}

ImpostazioniInstallazione ImpostazioniInstallazione::Leggi()
{
    // Where GetPercorsoFileImpostazioni looks, in its order, with one stat for the
    // file beside the program: every switch comes through here.
    thread_local PercorsoCodificato accanto, configurazione;
    Identita id = IdentitaFile(GetCartellaProgramma() + u"Impostazioni.xml"_qs, accanto);
    if (!id.esiste)
        id = IdentitaFile(GetCartellaConfigurazione() + u"Impostazioni.xml"_qs, configurazione);
    {
        const std::lock_guard<std::mutex> blocco(g_mutex);
        if (g_ultima && g_ultima->identita == id && g_ultima->quando - id.modifica >= kMargineNs)
            return g_ultima->impostazioni;
    }
    const qint64 quando = AdessoNs();
    ImpostazioniInstallazione letta;
    if (id.esiste) {
        TXMLImpostazioniType xml;
        if (CaricaImpostazioniXml(id.percorso, xml).ok)
            letta = DaXml(xml);
    }
    const std::lock_guard<std::mutex> blocco(g_mutex);
    g_ultima = Lettura{id, quando, letta};
    return letta;
}

ImpostazioniInstallazione ImpostazioniInstallazione::DaXml(const TXMLImpostazioniType &xml)
{
    auto d = std::make_shared<Dati>();
    for (const auto &[nome, testo] : xml.FigliAnnidati(u"Opzioni"_qs)) {
        const QString t = testo.trimmed();
        if (d->opzioni.contains(nome))
            continue; // the first child of a name wins, as for every setting
        if (t.compare(u"true"_qs, Qt::CaseInsensitive) == 0)
            d->opzioni.insert(nome, true);
        else if (t.compare(u"false"_qs, Qt::CaseInsensitive) == 0)
            d->opzioni.insert(nome, false);
    }
    d->piuDottori = d->opzioni.value(u"InstallazionePiuDottori"_qs, false);
    d->multiAzienda = d->opzioni.value(u"InstallazioneMultiAzienda"_qs, false);
    for (const auto &[nome, testo] : xml.FigliAnnidati(u"Confronti"_qs)) {
        // An empty text would be contained in every name.
        if (!testo.isEmpty())
            d->confronti[nome].append(testo);
    }
    DatiTitolare &t = d->titolare;
    const std::pair<const char16_t *, QString *> campi[] = {
        {u"Nome", &t.nome},
        {u"Qualifica", &t.qualifica},
        {u"SecondaRiga", &t.secondaRiga},
        {u"Indirizzo", &t.indirizzo},
        {u"Cap", &t.cap},
        {u"Comune", &t.comune},
        {u"Provincia", &t.provincia},
        {u"Telefono", &t.telefono},
        {u"CodiceFiscale", &t.codiceFiscale},
        {u"PartitaIva", &t.partitaIva},
        {u"Fax", &t.fax},
        {u"Email", &t.email},
        {u"ComuneStudio", &t.comuneStudio},
        {u"ProvinciaStudio", &t.provinciaStudio},
        {u"IndirizzoStudio", &t.indirizzoStudio},
        {u"CapStudio", &t.capStudio},
        {u"Banca", &t.banca},
        {u"Iban", &t.iban},
        {u"RegimeFiscale", &t.regimeFiscale},
        {u"CausaleRitenuta", &t.causaleRitenuta},
    };
    const auto figli = xml.FigliAnnidati(u"Titolare"_qs);
    for (const auto &[nome, campo] : campi) {
        for (const auto &[n, testo] : figli) {
            if (n == QStringView(nome)) {
                *campo = testo;
                break;
            }
        }
    }
    ImpostazioniInstallazione i;
    i.m_dati = d;
    d->test = CalcolaTestInstallazione(i);
    return i;
}

std::optional<bool> ImpostazioniInstallazione::Opzione(const QString &nome) const
{
    const auto it = m_dati->opzioni.constFind(nome);
    return it == m_dati->opzioni.cend() ? std::nullopt : std::optional<bool>(*it);
}

bool ImpostazioniInstallazione::TestInstallazione(Interruttore interruttore) const
{
    return interruttore >= Interruttore(0) && interruttore < Interruttore::Conteggio
        && m_dati->test[size_t(interruttore)];
}

QString NomeTitolare() { return ImpostazioniInstallazione::Leggi().NomeTitolare(); }

Esito ImpostaNomeTitolareSeAssente(const QString &nome)
{
    const QString file = GetPercorsoFileImpostazioni();
    TXMLImpostazioniType xml;
    if (Esito e = CaricaImpostazioniXml(file, xml); !e)
        return e;
    // The element the readers take: the first Nome of the first Titolare.
    if (!xml.TestoAnnidato(u"Titolare"_qs, u"Nome"_qs).trimmed().isEmpty())
        return Esito::riuscito();
    xml.ImpostaTestoAnnidato(u"Titolare"_qs, u"Nome"_qs, nome);
    return xml.Salva(file);
}

} // namespace vorkan::core
