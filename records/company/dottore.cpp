/*
 * Maps the doctors' table to its record class, loads doctors by a filter and tells whether one is
 * still referred to. A single record loads through a temporary list on its own database, and that
 * list builds the SELECT. The reference check runs its own queries on companies and users, because
 * both refer to a doctor by name.
 */
#include "records/company/dottore.h"

#include "core/base/conversioni.h"
#include "core/files/servizifile.h"
#include "records/company/campi.h"
#include "records/company/registro.h"

#include <QFile>

namespace vorkan::records {

using namespace core;

const TabellaColonne<TR_Dottore> &TR_Dottore::Colonne()
{
    using T = TabellaColonne<TR_Dottore>;
    // Built on the first call and shared by all records from then on. SESSO is a number in the
    // record and a letter in the table, so it carries a function for each direction.
    static const T colonne = {
        T::Testo("NOM_DOT", &TR_Dottore::m_NOM_DOT).Chiave(),
        T::Testo("SPE_DOT", &TR_Dottore::m_SPE_DOT),
        T::Testo("SPE_DOT_2", &TR_Dottore::m_SPE_DOT_2),
        T::Testo("IND_DOT", &TR_Dottore::m_IND_DOT),
        T::Testo("COM_DOT", &TR_Dottore::m_COM_DOT),
        T::Testo("PRO_DOT", &TR_Dottore::m_PRO_DOT),
        T::Testo("CAP_DOT", &TR_Dottore::m_CAP_DOT),
        T::Testo("TEL_DOT", &TR_Dottore::m_TEL_DOT),
        T::Testo("CEL_DOT", &TR_Dottore::m_CEL_DOT),
        T::Testo("FAX_DOT", &TR_Dottore::m_FAX_DOT),
        T::Testo("EMA_DOT", &TR_Dottore::m_EMA_DOT),
        T::Testo("SIT_DOT", &TR_Dottore::m_SIT_DOT),
        T::Intero("CODICE", &TR_Dottore::m_CODICE),
        T::Testo("COD_FIS", &TR_Dottore::m_COD_FIS),
        T::Testo("NUM_RSM", &TR_Dottore::m_NUM_RSM),
        T::Testo("COM_NAS", &TR_Dottore::m_COM_NAS),
        T::Testo("PRO_NAS", &TR_Dottore::m_PRO_NAS),
        T::Data("DAT_NAS", &TR_Dottore::m_DAT_NAS),
        T::Testo("COG_ALL_3B", &TR_Dottore::m_COG_ALL_3B),
        T::Testo("NOM_ALL_3B", &TR_Dottore::m_NOM_ALL_3B),
        T::Codice("SESSO", &TR_Dottore::m_SESSO, ConvertiSessoInCodice, ConvertiCodiceInSesso),
    };
    return colonne;
}

TR_Dottore::TR_Dottore(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db)
{
    SetTabella(QString::fromUtf16(Tabella));
    DichiaraChiavi();
}

bool TR_Dottore::Carica(const TFiltroDottori &filtro)
{
    TRL_Dottori lista(DatabaseDi(*this));
    // The list is filled while the arguments are evaluated, before PrendiDaLista looks at it.
    return PrendiDaLista(lista, lista.Carica(filtro, {}, true));
}

bool TR_Dottore::ControllaReferenze(const QString &nome, QStringList &aziende, Database *db)
{
    // Every slot counts: a doctor named in a later slot still signs that company's papers.
    ComandoSql c(u"SELECT NOM_AZI FROM AZIENDE WHERE "_qs);
    const char16_t *slot[] = {u"MED_LAV", u"MED_LA2", u"MED_LA3", u"MED_LA4", u"MED_LA5"};
    ComandoSql termini;
    // Gives MED_LAV = ? OR MED_LA2 = ? and so on, with the name bound once for each slot. A
    // company naming the doctor in two slots still comes back as one row.
    for (const char16_t *colonna : slot)
        AccodaOr(termini, ComandoSql(QString::fromUtf16(colonna) + u" = "_qs).Parametro(nome));
    c.Accoda(termini).Testo(u" ORDER BY NOM_AZI"_qs);
    try {
        Database *d = DatabaseOPredefinito(db);
        const fb::ResultSet rs = d->Seleziona(c);
        // Both reads finish before the first append, so a failure of this one leaves aziende as it
        // was.
        const fb::ResultSet utenti = d->Seleziona(ComandoSql(u"SELECT NOM_UTE FROM UTENTI WHERE NOM_DOT = "_qs)
                                                      .Parametro(nome)
                                                      .Testo(u" ORDER BY NOM_UTE"_qs));
        for (int i = 0; i < rs.ContaRighe(); ++i)
            aziende.append(rs.valore(i, 0).toString());
        for (int i = 0; i < utenti.ContaRighe(); ++i)
            aziende.append(u"Utente "_qs + utenti.valore(i, 0).toString().trimmed());
    } catch (const fb::Error &e) {
        // Unread references are no proof that there are none.
        qCWarning(registroAziende).noquote() << "Aziende del medico" << nome << "non lette:" << e.messaggio();
        return false;
    }
    return aziende.isEmpty();
}

bool TR_Dottore::EsisteFileFirma() const
{
    // The path comes from the name now in the record, so a rename can change which file is looked
    // for.
    const QString file = GetFileFirmaDottore(m_NOM_DOT);
    return !file.isEmpty() && QFile::exists(file);
}

bool TRL_Dottori::Carica(const TFiltroDottori &filtro, const QString &ordine, bool unico)
{
    // Cleared first, so that the error of an earlier load is not taken for one of this load.
    SetUltimoErrore({});
    return CaricaRecord<TR_Dottore>(
        GeneraSelect(QString::fromUtf16(TR_Dottore::Tabella), CondizioneFiltro(filtro), ordine), unico);
}

} // namespace vorkan::records
