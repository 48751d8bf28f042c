#include "records/settings/personalizzazioni.h"

#include "core/base/conversioni.h"
#include "core/db/catalogo.h"
#include "core/files/segreti.h"
#include "core/identity/password.h"

#include <QLocale>

namespace vorkan::records {

using namespace core;

const QString MessaggioPersonalizzazioniNonUnivoche =
    u"Impostazioni dello studio non univoche: contattare l'amministratore."_qs;
const QString MessaggioPersonalizzazioniCreate =
    u"Le impostazioni dello studio non erano presenti: sono state create quelle predefinite. "
    u"Controllarle in Utilità -> Personalizzazioni."_qs;

std::unique_ptr<TR_Personalizzazioni> PersonalizzazioniCorrenti;

namespace {

const QString kTabella = QString::fromUtf16(TR_Personalizzazioni::Tabella);
const QString kPOR_PSW = u"POR_PSW"_qs;
const QString kPOR_PFT = u"POR_PFT"_qs;

enum class Tipo { FLAG, INT, SMALL, DEC, CODICE, TESTO, SEGRETO };

struct Colonna {
    QString nome;
    Tipo tipo;
    bool richiesta;
};

#define VORKAN_PERS_R true
#define VORKAN_PERS_O false

#define VORKAN_CONTA(tipo, colonna, richiesta, iniziale) +1
static_assert(NumeroColonnePersonalizzazioni == 0 VORKAN_COLONNE_PERSONALIZZAZIONI(VORKAN_CONTA));
#undef VORKAN_CONTA

const std::vector<Colonna> &Colonne()
{
    static const std::vector<Colonna> colonne = {
#define VORKAN_COLONNA(tipo, colonna, richiesta, iniziale)                                                            \
    {QString::fromLatin1(#colonna), Tipo::tipo, VORKAN_PERS_##richiesta},
        VORKAN_COLONNE_PERSONALIZZAZIONI(VORKAN_COLONNA)
#undef VORKAN_COLONNA
    };
    return colonne;
}

// The shortest decimal form with the system's decimal separator: 1 and 0,5.
QString TestoDecimale(double valore)
{
    return QLocale::c().toString(valore, 'g', QLocale::FloatingPointShortest).replace(u'.', u',');
}

// Either separator is accepted; empty or not a number is 0.
double LeggiDecimale(const QString &testo)
{
    bool ok = false;
    const double v = QLocale::c().toDouble(testo.trimmed().replace(u',', u'.'), &ok);
    return ok ? v : 0.0;
}

QString LetteraCodice(const QString &colonna, int codice)
{
    return colonna == u"TIPO_OFFICE"_qs ? ConvertiTipoOfficeInCodice(codice) : ConvertiModalitaPdfInCodice(codice);
}

// By the first character only.
int CodiceLettera(const QString &colonna, const QString &testo)
{
    const QString lettera = testo.left(1);
    return colonna == u"TIPO_OFFICE"_qs ? ConvertiCodiceInTipoOffice(lettera) : ConvertiCodiceInModalitaPdf(lettera);
}

} // namespace

TR_Personalizzazioni::TR_Personalizzazioni(TStatoRecord stato, Database *db)
    : TMyRecord(stato, db)
{
    SetTabella(kTabella);
}

TR_Personalizzazioni::~TR_Personalizzazioni() = default;

void TR_Personalizzazioni::ImpostaValoriIniziali()
{
#define VORKAN_INIZIALE(tipo, colonna, richiesta, iniziale) m_##colonna = iniziale;
    VORKAN_COLONNE_PERSONALIZZAZIONI(VORKAN_INIZIALE)
#undef VORKAN_INIZIALE
}

std::vector<Valore> TR_Personalizzazioni::valoriInChiaro() const
{
#define VORKAN_SCRIVI_FLAG(colonna) Valore::Flag(m_##colonna)
#define VORKAN_SCRIVI_INT(colonna) Valore(m_##colonna)
#define VORKAN_SCRIVI_SMALL(colonna) Valore(int(m_##colonna))
#define VORKAN_SCRIVI_DEC(colonna) Valore(TestoDecimale(m_##colonna))
#define VORKAN_SCRIVI_CODICE(colonna) Valore(LetteraCodice(QString::fromLatin1(#colonna), m_##colonna))
#define VORKAN_SCRIVI_TESTO(colonna) Valore(m_##colonna)
#define VORKAN_SCRIVI_SEGRETO(colonna) Valore(m_##colonna)
#define VORKAN_SCRIVI(tipo, colonna, richiesta, iniziale) valori.push_back(VORKAN_SCRIVI_##tipo(colonna));
    std::vector<Valore> valori;
    valori.reserve(NumeroColonnePersonalizzazioni);
    VORKAN_COLONNE_PERSONALIZZAZIONI(VORKAN_SCRIVI)
    return valori;
#undef VORKAN_SCRIVI
}

QHash<QString, QString> TR_Personalizzazioni::ValoriComeTesto() const
{
    const std::vector<Valore> valori = valoriInChiaro();
    const std::vector<Colonna> &colonne = Colonne();
    QHash<QString, QString> testi;
    testi.reserve(qsizetype(colonne.size()));
    for (size_t i = 0; i < colonne.size(); ++i)
        if (colonne[i].tipo != Tipo::SEGRETO)
            testi.insert(colonne[i].nome, valori[i].toString());
    return testi;
}

Segreto &TR_Personalizzazioni::segreto(const QString &colonna)
{
    return colonna == kPOR_PSW ? m_segretoPOR_PSW : m_segretoPOR_PFT;
}

void TR_Personalizzazioni::leggiSegreto(const QString &colonna, const QString &memorizzato, QString &inChiaro)
{
    // Older versions kept POR_PFT complemented, POR_PSW plain.
    segreto(colonna) = Segreto(memorizzato, colonna == kPOR_PFT ? &InvertiTestoCp1252 : nullptr);
    inChiaro = segreto(colonna).InChiaro();
}

std::optional<Valore> TR_Personalizzazioni::valoreSegreto(const QString &colonna, const QString &inChiaro)
{
    const Segreto &s = segreto(colonna);
    if (s.PuoRestare(inChiaro))
        return std::nullopt;
    const bool invariato = !s.IsCambiato(inChiaro);
    const std::optional<QString> cifrato = Segreto::DaMemorizzare(inChiaro);
    // An older value that cannot be protected now stays as it is until it can.
    if (!cifrato) {
        if (invariato)
            return std::nullopt;
        throw fb::Error(u"La password "_qs + colonna
                        + u" non può essere salvata: manca il file della chiave dell'installazione."_qs);
    }
    const int larghezza = LunghezzaColonna(*GetDatabase(), kTabella, colonna);
    if (larghezza > 0 && cifrato->size() > larghezza) {
        if (invariato)
            return std::nullopt;
        throw fb::Error(u"La password "_qs + colonna + u" è troppo lunga per essere salvata."_qs);
    }
    m_segretiInScrittura.insert(colonna, Segreto::Scritto(inChiaro, *cifrato));
    return Valore(*cifrato);
}

void TR_Personalizzazioni::segretiSalvati()
{
    // A password left as stored keeps its state: an older form is protected by a later save.
    for (auto i = m_segretiInScrittura.cbegin(); i != m_segretiInScrittura.cend(); ++i)
        segreto(i.key()) = i.value();
    m_segretiInScrittura.clear();
}

void TR_Personalizzazioni::RiempiValori(bool)
{
    const QSet<QString> presenti = ColonneTabella(*GetDatabase(), kTabella);
    const std::vector<Valore> valori = valoriInChiaro();
    const std::vector<Colonna> &colonne = Colonne();
    PulisciValori();
    m_segretiInScrittura.clear();
    for (size_t i = 0; i < colonne.size(); ++i) {
        const Colonna &c = colonne[i];
        if (!presenti.contains(c.nome))
            continue;
        if (c.tipo == Tipo::SEGRETO) {
            if (const std::optional<Valore> v = valoreSegreto(c.nome, valori[i].toString()))
                AggiungiValore(c.nome, *v);
        } else {
            AggiungiValore(c.nome, valori[i]);
        }
    }
}

ComandoSql TR_Personalizzazioni::GeneraInsert(bool) { return TMyRecord::GeneraInsert(false); }

void TR_Personalizzazioni::LeggiRiga(const Riga &r)
{
#define VORKAN_LEGGI_FLAG(colonna) m_##colonna = r.Flag(c);
#define VORKAN_LEGGI_INT(colonna) m_##colonna = int(r.Intero(c));
#define VORKAN_LEGGI_SMALL(colonna) m_##colonna = qint16(r.Intero(c));
#define VORKAN_LEGGI_DEC(colonna) m_##colonna = LeggiDecimale(r.Testo(c));
#define VORKAN_LEGGI_CODICE(colonna) m_##colonna = CodiceLettera(c, r.Testo(c));
#define VORKAN_LEGGI_TESTO(colonna) m_##colonna = r.Testo(c);
#define VORKAN_LEGGI_SEGRETO(colonna) leggiSegreto(c, r.Testo(c), m_##colonna);
#define VORKAN_LEGGI(tipo, colonna, richiesta, iniziale)                                                              \
    {                                                                                                                 \
        const QString c = QString::fromLatin1(#colonna);                                                              \
        if (r.Ha(c)) {                                                                                                \
            VORKAN_LEGGI_##tipo(colonna)                                                                              \
        } else if (VORKAN_PERS_##richiesta) {                                                                         \
            throw fb::Error(u"Campo "_qs + c + u" non trovato in "_qs + kTabella + u'.');                             \
        }                                                                                                             \
    }
    VORKAN_COLONNE_PERSONALIZZAZIONI(VORKAN_LEGGI)
#undef VORKAN_LEGGI
    m_letti = valoriInChiaro();
}

void TR_Personalizzazioni::CreaCopia(const TMyRecord &sorgente)
{
    const auto *s = dynamic_cast<const TR_Personalizzazioni *>(&sorgente);
    if (!s)
        return;
#define VORKAN_COPIA(tipo, colonna, richiesta, iniziale) m_##colonna = s->m_##colonna;
    VORKAN_COLONNE_PERSONALIZZAZIONI(VORKAN_COPIA)
#undef VORKAN_COPIA
    m_segretoPOR_PSW = s->m_segretoPOR_PSW;
    m_segretoPOR_PFT = s->m_segretoPOR_PFT;
    m_letti = s->m_letti;
}

TR_Risultati *TR_Personalizzazioni::cercaRisultato(std::unique_ptr<TR_Risultati> &voce, int codice)
{
    if (!voce) {
        Database *db = nullptr;
        try {
            db = GetDatabase();
        } catch (const fb::Error &) {
        }
        voce = std::make_unique<TR_Risultati>(GetStato(), db);
    }
    TFiltroTabelle filtro;
    filtro.SetCODICE(codice);
    (void)voce->Cerca(filtro, true, u"DESCRIZ"_qs);
    return voce.get();
}

TR_Risultati *TR_Personalizzazioni::GetRisultatoDefault() { return cercaRisultato(m_risultatoDefault, m_RIS_DEFAULT); }

TR_Risultati *TR_Personalizzazioni::GetRisultatoDefaultAudioSpiro()
{
    return cercaRisultato(m_risultatoDefaultAudioSpiro, m_RIS_DEFAULT_AUSP);
}

std::optional<RisultatoComando> TR_Personalizzazioni::scriviRigaUnica(const ComandoSql &comando)
{
    SetUltimoSQL(comando.Letterale());
    try {
        Database *db = GetDatabase();
        UnitOfWork uow(db);
        OpzioniScrittura opzioni;
        opzioni.controlloRighe = [](qint64 righe) {
            return righe == 1 ? QString() : MessaggioPersonalizzazioniNonUnivoche;
        };
        RisultatoComando r = db->Esegui(comando, opzioni);
        if (!uow.Commit()) {
            SetUltimoErrore(uow.Errore());
            return std::nullopt;
        }
        return r;
    } catch (const fb::Error &e) {
        SetUltimoErrore(e.messaggio());
        return std::nullopt;
    }
}

bool TR_Personalizzazioni::SalvaModifiche()
{
    if (GetStato() != tstrUpdate || m_letti.size() != size_t(NumeroColonnePersonalizzazioni)) {
        if (!SalvaRecord(this, false, false))
            return false;
        m_letti = valoriInChiaro();
        segretiSalvati();
        return true;
    }
    const std::vector<Valore> valori = valoriInChiaro();
    const std::vector<Colonna> &colonne = Colonne();
    ComandoSql comando;
    m_segretiInScrittura.clear();
    try {
        const QSet<QString> presenti = ColonneTabella(*GetDatabase(), kTabella);
        int n = 0;
        for (size_t i = 0; i < colonne.size(); ++i) {
            const Colonna &c = colonne[i];
            if (!presenti.contains(c.nome))
                continue;
            std::optional<Valore> v;
            if (c.tipo == Tipo::SEGRETO)
                v = valoreSegreto(c.nome, valori[i].toString());
            else if (valori[i] != m_letti[i])
                v = valori[i];
            if (!v)
                continue;
            comando.Testo(n++ == 0 ? u"UPDATE "_qs + kTabella + u" SET "_qs : u","_qs);
            comando.Testo(c.nome + u'=').Parametro(*v);
        }
    } catch (const fb::Error &e) {
        SetUltimoErrore(e.messaggio());
        return false;
    }
    if (comando.isEmpty())
        return true;
    if (!scriviRigaUnica(comando))
        return false;
    m_letti = valori;
    segretiSalvati();
    return true;
}

std::optional<int> TR_Personalizzazioni::IncrementaNUM_FAT()
{
    const ComandoSql comando(u"UPDATE PERSONALIZZAZIONI SET NUM_FAT = COALESCE(NUM_FAT, 0) + 1 RETURNING NUM_FAT"_qs);
    const std::optional<RisultatoComando> r = scriviRigaUnica(comando);
    if (!r)
        return std::nullopt;
    if (r->ritorno.empty()) {
        SetUltimoErrore(MessaggioPersonalizzazioniNonUnivoche);
        return std::nullopt;
    }
    m_NUM_FAT = r->ritorno.front().toInt();
    // The number is saved already: a later save of the changed fields must not write it.
    if (m_letti.size() == size_t(NumeroColonnePersonalizzazioni))
        m_letti = valoriInChiaro();
    return m_NUM_FAT;
}

bool TRL_Personalizzazioni::Carica()
{
    Svuota();
    SetUltimoErrore({});
    m_righe = 0;
    try {
        Database *db = GetDatabase();
        const fb::ResultSet rs = db->Seleziona(u"SELECT * FROM PERSONALIZZAZIONI"_qs);
        m_righe = rs.ContaRighe();
        if (m_righe != 1)
            return false;
        auto r = std::make_unique<TR_Personalizzazioni>(tstrUpdate, db);
        r->LeggiRiga(Riga(&rs, 0));
        Aggiungi(std::move(r));
    } catch (const fb::Error &e) {
        SetUltimoErrore(e.messaggio());
        Svuota();
        return false;
    }
    Primo();
    return true;
}

std::unique_ptr<TR_Personalizzazioni> CaricaPersonalizzazioni(Database *db)
{
    try {
        TRL_Personalizzazioni lista(db);
        if (!lista.Carica())
            return nullptr;
        auto r = std::make_unique<TR_Personalizzazioni>(tstrUpdate, lista.GetDatabase());
        r->CreaCopia(*lista.GetCorrente());
        return r;
    } catch (const fb::Error &) {
        return nullptr;
    }
}

bool IsInstallazioneOffline(Database *db)
{
    const std::unique_ptr<TR_Personalizzazioni> p = CaricaPersonalizzazioni(db);
    return p && p->GetOFFLINE();
}

Esito InserisciPersonalizzazioniPredefinite(Database *db)
{
    try {
        TR_Personalizzazioni r(tstrInsert, DatabaseOPredefinito(db));
        r.ImpostaValoriIniziali();
        if (!SalvaRecord(&r, false, false))
            return Esito::fallito(u"Errori occorsi durante l'inserimento delle impostazioni dello studio."_qs,
                                  r.GetUltimoErrore(), r.GetUltimoSQL());
    } catch (const fb::Error &e) {
        return Esito::fallito(u"Errori occorsi durante l'inserimento delle impostazioni dello studio."_qs,
                              e.messaggio());
    }
    return Esito::riuscito();
}

Esito AvviaPersonalizzazioni(Database *db, QString *avviso)
{
    if (avviso)
        avviso->clear();
    PersonalizzazioniCorrenti.reset();
    const QString errore = u"Errori occorsi durante la lettura delle impostazioni dello studio."_qs;
    try {
        Database *d = DatabaseOPredefinito(db);
        TRL_Personalizzazioni lista(d);
        if (!lista.Carica()) {
            if (!lista.GetUltimoErrore().isEmpty())
                return Esito::fallito(errore, lista.GetUltimoErrore());
            if (lista.RigheTrovate() > 1)
                return Esito::fallito(MessaggioPersonalizzazioniNonUnivoche);
            if (Esito e = InserisciPersonalizzazioniPredefinite(d); !e)
                return e;
            if (avviso)
                *avviso = MessaggioPersonalizzazioniCreate;
            if (!lista.Carica())
                return Esito::fallito(errore, lista.GetUltimoErrore());
        }
        PersonalizzazioniCorrenti = std::make_unique<TR_Personalizzazioni>(tstrUpdate, d);
        PersonalizzazioniCorrenti->CreaCopia(*lista.GetCorrente());
    } catch (const fb::Error &e) {
        return Esito::fallito(errore, e.messaggio());
    }
    return Esito::riuscito();
}

} // namespace vorkan::records
