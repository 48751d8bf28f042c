/*
 * Maps the health bodies' table to its record class, loads bodies by a filter and lists the
 * companies that refer to one. A record loads through a temporary list on its own database. The
 * type of a body, 1 or 2, decides which company column the reference check reads.
 */
#include "records/company/enti.h"

#include "core/base/conversioni.h"
#include "records/company/campi.h"
#include "records/company/registro.h"

namespace vorkan::records {

using namespace core;

const TabellaColonne<TR_Enti> &TR_Enti::Colonne()
{
    using T = TabellaColonne<TR_Enti>;
    static const T colonne = {
        T::Intero("COD_ENT", &TR_Enti::m_COD_ENT).Numerata(),
        T::Codice("TIP_ENT", &TR_Enti::m_TIP_ENT, ConvertiTipoEnteInCodice, ConvertiCodiceInTipoEnte),
        T::Testo("DES_ENT", &TR_Enti::m_DES_ENT),
        T::Testo("COM_ENT", &TR_Enti::m_COM_ENT),
        T::Testo("PRO_ENT", &TR_Enti::m_PRO_ENT),
        T::Testo("IND_ENT", &TR_Enti::m_IND_ENT),
        T::Testo("CAP_ENT", &TR_Enti::m_CAP_ENT),
        T::Testo("TEL_ENT", &TR_Enti::m_TEL_ENT),
        T::Testo("FAX_ENT", &TR_Enti::m_FAX_ENT),
        T::Testo("EMAIL_ENT", &TR_Enti::m_EMAIL_ENT),
        T::Testo("REF_ENT", &TR_Enti::m_REF_ENT),
    };
    return colonne;
}

TR_Enti::TR_Enti(TStatoRecord stato, int tipo, Database *db)
    : RecordConColonne(stato, db)
    , m_TIP_ENT(tipo)
{
    SetTabella(QString::fromUtf16(Tabella));
    // Goes with COD_ENT, the column marked Numerata in Colonne().
    SetGeneratore(u"GEN_ENTI"_qs);
    DichiaraChiavi();
}

void TR_Enti::SetCOD_ENT(int v)
{
    m_COD_ENT = v;
    // The keys are held apart from the column, so they are refreshed here; otherwise the record
    // would keep the key of the old code.
    ImpostaChiaviDaColonne();
}

QString TR_Enti::GetDescrizioneCompleta() const
{
    // "ASL 1", "Roma" and "RM" give "ASL 1 - Roma (RM)". The separators stay even when a part is
    // empty.
    return m_DES_ENT + u" - "_qs + m_COM_ENT + u" ("_qs + m_PRO_ENT + u')';
}

bool TR_Enti::Carica(const TFiltroEnti &filtro)
{
    TRL_Enti lista(DatabaseDi(*this));
    return PrendiDaLista(lista, lista.Carica(filtro, {}, true));
}

bool TR_Enti::ControllaReferenze(int codice, int tipo, QStringList &aziende, Database *db)
{
    QString colonna;
    // The column name is joined into the SQL, so it comes from these two literals only, while the
    // code is bound. For any other type no query runs and the list decides the result as it came
    // in.
    if (tipo == 1)
        colonna = u"COD_ASL"_qs;
    else if (tipo == 2)
        colonna = u"COD_SERT"_qs;
    else
        return aziende.isEmpty();
    try {
        const fb::ResultSet rs = DatabaseOPredefinito(db)->Seleziona(
            ComandoSql(u"SELECT AZIENDE.NOM_AZI FROM AZIENDE WHERE AZIENDE."_qs + colonna + u" = "_qs)
                .Parametro(codice));
        // Collected apart, so that aziende changes only once all rows have been read.
        QStringList trovate;
        for (int i = 0; i < rs.ContaRighe(); ++i)
            trovate.append(rs.valore(i, 0).toString());
        aziende += trovate;
    } catch (const fb::Error &e) {
        // Unread references are no proof that there are none.
        qCWarning(registroAziende).noquote() << "companies of health body" << codice << "not read:" << e.messaggio();
        return false;
    }
    return aziende.isEmpty();
}

bool TRL_Enti::Carica(const TFiltroEnti &filtro, const QString &ordine, bool unico)
{
    SetUltimoErrore({});
    return CaricaRecord<TR_Enti>(GeneraSelect(QString::fromUtf16(TR_Enti::Tabella), CondizioneFiltro(filtro), ordine),
                                 unico);
}

} // namespace vorkan::records
