#include "records/company/fileuten.h"

#include "core/db/catalogo.h"

namespace vorkan::records {

using namespace vorkan::core;

namespace {

const QString kTabella = u"FILEUTEN"_qs;
const QString kNOM_UTE = u"NOM_UTE"_qs;

// Columns in field-list order; the later ones are written only where the table has them.
const QStringList kColonne = {
    u"NOM_UTE"_qs, u"COG_ALL_3B"_qs, u"NOM_ALL_3B"_qs, u"SPE_UTE"_qs, u"SEC_UTE"_qs, u"IND_UTE"_qs,
    u"COM_UTE"_qs, u"PRO_UTE"_qs,    u"CAP_UTE"_qs,    u"TEL_UTE"_qs, u"FAX_UTE"_qs, u"EMA_UTE"_qs,
    u"SIT_UTE"_qs, u"COF_UTE"_qs,    u"PIV_UTE"_qs,    u"NOM_BAN"_qs, u"IBAN"_qs,    u"IND_STU"_qs,
    u"COM_STU"_qs, u"PRO_STU"_qs,    u"CAP_STU"_qs,    u"COM_NAS"_qs, u"PRO_NAS"_qs, u"DAT_NAS"_qs,
    u"VER_DB"_qs,  u"ULT_USC"_qs,    u"REG_FIS"_qs,    u"TIP_RA"_qs,  u"CAU_RA"_qs,  u"SLAVE"_qs,
};

} // namespace

TR_FileUten::TR_FileUten(TStatoRecord stato, Database *db)
    : TMyRecord(stato, db)
{
    SetTabella(kTabella);
    ImpostaChiave(kNOM_UTE, QString());
}

void TR_FileUten::RiempiValori(bool)
{
    const QSet<QString> presenti = ColonneTabella(*GetDatabase(), kTabella);
    const QHash<QString, Valore> valori = {
#define VORKAN_VALORE(colonna) {QString::fromLatin1(#colonna), m_##colonna},
        VORKAN_TESTO_FILEUTEN(VORKAN_VALORE)
#undef VORKAN_VALORE
        {u"DAT_NAS"_qs, Valore(m_DAT_NAS)},
        {u"SLAVE"_qs, Valore::Flag(m_SLAVE)},
    };
    PulisciValori();
    for (const QString &colonna : kColonne)
        if (presenti.contains(colonna))
            AggiungiValore(colonna, valori.value(colonna));
}

void TR_FileUten::LeggiRiga(const Riga &r)
{
    const auto testo = [&r](const QString &colonna) { return r.Ha(colonna) ? r.Testo(colonna) : QString(); };
#define VORKAN_LEGGI(colonna) m_##colonna = testo(QString::fromLatin1(#colonna));
    VORKAN_TESTO_FILEUTEN(VORKAN_LEGGI)
#undef VORKAN_LEGGI
    m_DAT_NAS = r.Ha(u"DAT_NAS"_qs) ? r.Data(u"DAT_NAS"_qs) : QDate();
    m_SLAVE = r.Ha(u"SLAVE"_qs) && r.Flag(u"SLAVE"_qs);
    ImpostaChiave(kNOM_UTE, m_NOM_UTE);
}

void TR_FileUten::CreaCopia(const TMyRecord &sorgente)
{
    const auto &altro = static_cast<const TR_FileUten &>(sorgente);
#define VORKAN_COPIA(colonna) m_##colonna = altro.m_##colonna;
    VORKAN_TESTO_FILEUTEN(VORKAN_COPIA)
#undef VORKAN_COPIA
    m_DAT_NAS = altro.m_DAT_NAS;
    m_SLAVE = altro.m_SLAVE;
}

bool TRL_FileUten::Carica(const QString &ordine, bool esattamenteUno)
{
    SetUltimoErrore({});
    return CaricaRecord<TR_FileUten>(GeneraSelect(kTabella, {}, ordine), esattamenteUno);
}

QString TestoUltimaUscita(const QDateTime &momento) { return momento.toString(u"dd/MM/yyyy HH:mm:ss"_qs); }

bool ScriviUltimaUscita(const QDateTime &momento, Database *db, QString *errore)
{
    ComandoSql comando(u"UPDATE FILEUTEN SET ULT_USC = "_qs);
    comando.Parametro(TestoUltimaUscita(momento));
    OpzioniScrittura opzioni;
    opzioni.controlloRighe = [](qint64 righe) -> QString {
        return righe == 1 ? QString() : u"La tabella FILEUTEN non contiene una sola riga."_qs;
    };
    try {
        Database *d = DatabaseOPredefinito(db);
        UnitOfWork uow(d);
        d->Esegui(comando, opzioni);
        if (!uow.Commit()) {
            if (errore)
                *errore = uow.Errore();
            return false;
        }
    } catch (const fb::Error &e) {
        if (errore)
            *errore = e.messaggio();
        return false;
    }
    return true;
}

} // namespace vorkan::records
