/*
 * Stores quotes and their rows, and gives a new quote its number at the moment of the insert. A
 * flag on the quote tells whether the number is still to be assigned; loading a row or setting a
 * number by hand clears it. The rows are saved apart from the heading, as a full replacement of
 * what is stored for that year and number. Deleting a quote removes heading and rows together.
 * Database errors are caught where they arise and turned into a message, except during the insert,
 * where they must stop it.
 */
#include "records/company/preventivi.h"

#include "records/company/campi.h"

#include <vector>

namespace vorkan::records {

using namespace core;

const TabellaColonne<TR_Preventivo> &TR_Preventivo::Colonne()
{
    using T = TabellaColonne<TR_Preventivo>;
    using P = TR_Preventivo;
    static const T colonne = {
        T::Intero("ANNO", &P::m_ANNO).Chiave(),
        T::Intero("NUMERO", &P::m_NUMERO).Chiave(),
        T::Testo("NOM_AZI", &P::m_NOM_AZI, 60),
        T::Testo("IND_LEG", &P::m_IND_LEG, 40),
        T::Testo("COM_LEG", &P::m_COM_LEG, 60),
        T::Testo("CAP_LEG", &P::m_CAP_LEG, 5),
        T::Testo("PRO_LEG", &P::m_PRO_LEG, 2),
        T::Testo("TEL_AZI", &P::m_TEL_AZI, 16),
        T::Testo("EMAIL", &P::m_EMAIL, 50),
        T::Testo("PAR_IVA", &P::m_PAR_IVA, 16),
        T::Data("DT_PREV", &P::m_DT_PREV),
        T::Testo("STATO", &P::m_STATO, 1),
        T::Data("DT_ULMO", &P::m_DT_ULMO),
        T::Memo("NOTE", &P::m_NOTE),
    };
    return colonne;
}

// Only a record created for insert asks for a number; one created in another state keeps the
// number it is given.
TR_Preventivo::TR_Preventivo(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db)
    , m_numeroDaAssegnare(stato == tstrInsert)
{
    SetTabella(QString::fromUtf16(Tabella));
    DichiaraChiavi();
}

TR_Preventivo::~TR_Preventivo() = default;

// The answer is a reading, not a reservation: another workstation may take the number before this
// one inserts. That is why RiempiValori asks again at insert time, whatever was shown earlier.
int TR_Preventivo::ProssimoNumero(int anno, QString &errore, Database *db)
{
    errore.clear();
    try {
        const fb::ResultSet rs = DatabaseOPredefinito(db)->Seleziona(
            ComandoSql(u"SELECT MAX(NUMERO) FROM PREVENTIVI WHERE ANNO = "_qs).Parametro(anno));
        // MAX gives one row even for a year without quotes, and its NULL counts as 0, so the first
        // number is 1. With a highest number of 41 the answer is 42.
        return (rs.ContaRighe() ? int(rs.valore(0, 0).toInt64()) : 0) + 1;
    } catch (const fb::Error &e) {
        errore = e.messaggio();
        return 0;
    }
}

void TR_Preventivo::RiempiValori(bool mantieniChiave)
{
    if (GetStato() == tstrInsert && m_numeroDaAssegnare) {
        // Read inside the insert's transaction, and again on its retry after a unique
        // violation: two workstations saving together do not share a number.
        QString errore;
        const int prossimo = ProssimoNumero(m_ANNO, errore, GetDatabase());
        // ProssimoNumero reports failure as text and returns 0; throwing here stops the insert
        // before that 0 can be used to work out a number.
        if (!errore.isEmpty())
            throw fb::Error(errore);
        // NumeroSuccessivo is handed the highest number in use, so 41 when prossimo is 42. The
        // flag stays set here, so that a repeated call reads the number again;
        // ImpostaNumeriScritti clears it.
        m_NUMERO = int(NumeroSuccessivo(u"NUMERO"_qs, prossimo - 1));
    }
    // Must follow the numbering, since the base collects the values from the members and would
    // otherwise write the old m_NUMERO.
    RecordConColonne::RiempiValori(mantieniChiave);
}

void TR_Preventivo::LeggiRiga(const Riga &riga)
{
    RecordConColonne::LeggiRiga(riga);
    m_numeroDaAssegnare = false;
}

// Loads through a temporary list and takes the record over from it. On success the state becomes
// tstrUpdate, so the next save rewrites the stored quote instead of inserting a second one.
bool TR_Preventivo::Carica(int anno, int numero)
{
    SetUltimoErrore({});
    TRL_Preventivi lista(GetDatabase());
    if (!PrendiDaLista(lista, lista.Carica(anno, numero)))
        return false;
    m_numeroDaAssegnare = false;
    SetStato(tstrUpdate);
    return true;
}

bool TRL_Preventivi::CaricaTutti()
{
    return CaricaRecord<TR_Preventivo>(
        GeneraSelect(QString::fromUtf16(TR_Preventivo::Tabella), {}, u"ANNO DESC, NUMERO DESC"_qs), false);
}

bool TRL_Preventivi::Carica(int anno, int numero)
{
    return CaricaRecord<TR_Preventivo>(
        GeneraSelect(QString::fromUtf16(TR_Preventivo::Tabella),
                     ComandoSql(u"ANNO = "_qs).Parametro(anno).Testo(u" AND NUMERO = "_qs).Parametro(numero), {}),
        true);
}

const TabellaColonne<TR_Prev_Pres> &TR_Prev_Pres::Colonne()
{
    using T = TabellaColonne<TR_Prev_Pres>;
    using P = TR_Prev_Pres;
    static const T colonne = {
        T::Intero("ANNO", &P::m_ANNO).Chiave(),
        T::Intero("NUMERO", &P::m_NUMERO).Chiave(),
        T::Intero("NR_RIGA", &P::m_NR_RIGA).Chiave(),
        T::Testo("TIP_PRE", &P::m_TIP_PRE, 1),
        T::Testo("PRESTAZ", &P::m_PRESTAZ, 100),
        T::Testo("UNO", &P::m_UNO, 1),
        T::Testo("DUE", &P::m_DUE, 1),
        T::Importo("PREZZO", &P::m_PREZZO),
        T::Testo("PERIODICITA", &P::m_PERIODICITA, 1),
    };
    return colonne;
}

TR_Prev_Pres::TR_Prev_Pres(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db)
{
    SetTabella(QString::fromUtf16(Tabella));
    DichiaraChiavi();
}

TR_Prev_Pres::~TR_Prev_Pres() = default;

namespace {

// Fits both PREVENTIVI and PREV_PRES, since the two tables name these columns alike; the row load,
// the row replacement and the quote's deletion rely on it.
ComandoSql CondizionePreventivo(int anno, int numero)
{
    return ComandoSql(u"ANNO = "_qs).Parametro(anno).Testo(u" AND NUMERO = "_qs).Parametro(numero);
}

} // namespace

bool TRL_Prev_Pres::CaricaPerPreventivo(int anno, int numero)
{
    SetUltimoErrore({});
    return CaricaRecord<TR_Prev_Pres>(
        GeneraSelect(QString::fromUtf16(TR_Prev_Pres::Tabella), CondizionePreventivo(anno, numero), u"NR_RIGA"_qs),
        false);
}

bool TRL_Prev_Pres::SalvaPerPreventivo(int anno, int numero)
{
    SetUltimoErrore({});
    std::vector<TR_Prev_Pres *> righe;
    for (int i = 0; i < Conta(); ++i) {
        TR_Prev_Pres *r = Elemento(i);
        r->SetANNO(anno);
        r->SetNUMERO(numero);
        // Line numbers come from the list position, whatever the rows held before: if the second
        // of three rows is removed, the remaining two are saved as 1 and 2.
        r->SetNR_RIGA(i + 1);
        righe.push_back(r);
    }
    Database *db = GetDatabase();
    QString errore;
    // The stored rows must go before the inserts, because the new rows reuse the same year, number
    // and line keys. The vector only points at records that stay in this list.
    const bool ok = SostituisciRighe(
        db,
        [&](QString &motivo) {
            // The step answers with false and a reason instead of letting the exception out, so
            // the replacement can be given up as a whole. A quote with no stored rows is no
            // failure.
            try {
                (void)db->Esegui(ComandoSql(u"DELETE FROM PREV_PRES WHERE "_qs).Accoda(CondizionePreventivo(anno, numero)));
                return true;
            } catch (const fb::Error &e) {
                motivo = e.messaggio();
                return false;
            }
        },
        righe, errore);
    SetUltimoErrore(errore);
    return ok;
}

bool EliminaPreventivo(int anno, int numero, QString &errore, Database *db)
{
    errore.clear();
    Database *d = DatabaseOPredefinito(db);
    UnitOfWork lavoro(d);
    try {
        // The results of the deletes are ignored, so a quote that does not exist also ends in true
        // if the commit succeeds.
        for (const char16_t *tabella : {u"PREVENTIVI", u"PREV_PRES"})
            (void)d->Esegui(ComandoSql(u"DELETE FROM "_qs + QString::fromUtf16(tabella) + u" WHERE "_qs)
                                .Accoda(CondizionePreventivo(anno, numero)));
    } catch (const fb::Error &e) {
        lavoro.Rollback();
        errore = e.messaggio();
        return false;
    }
    // A failed commit is told by the return value, not by an exception, hence its own error path
    // outside the try.
    if (!lavoro.Commit()) {
        errore = lavoro.Errore();
        return false;
    }
    return true;
}

} // namespace vorkan::records
