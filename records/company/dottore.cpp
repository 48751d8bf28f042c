#include "records/company/dottore.h"

#include "core/base/conversioni.h"
#include "core/filters/termini.h"
#include "records/company/campi.h"
#include "records/company/registro.h"

namespace vorkan::records {

using namespace core;

const TabellaColonne<TR_Dottore> &TR_Dottore::Colonne()
{
    using T = TabellaColonne<TR_Dottore>;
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
    if (!lista.Carica(filtro, {}, true)) {
        if (!lista.GetUltimoErrore().isEmpty())
            SetUltimoErrore(lista.GetUltimoErrore());
        return false;
    }
    CreaCopia(*lista.Elemento(0));
    ImpostaChiaviDaColonne();
    return true;
}

bool TR_Dottore::ControllaReferenze(const QString &nome, QStringList &aziende, Database *db)
{
    ComandoSql c(u"SELECT AZIENDE.NOM_AZI FROM AZIENDE WHERE AZIENDE.MED_LAV = "_qs);
    c.Accoda(termini::Testo(nome));
    try {
        const fb::ResultSet rs = DatabaseOPredefinito(db)->Seleziona(c);
        for (int i = 0; i < rs.ContaRighe(); ++i)
            aziende.append(rs.valore(i, 0).toString());
    } catch (const fb::Error &e) {
        // Unread references are no proof that there are none.
        qCWarning(registroAziende).noquote() << "Aziende del medico" << nome << "non lette:" << e.messaggio();
        return false;
    }
    return aziende.isEmpty();
}

bool TRL_Dottori::Carica(const TFiltroDottori &filtro, const QString &ordine, bool unico)
{
    SetUltimoErrore({});
    return CaricaRecord<TR_Dottore>(
        GeneraSelect(QString::fromUtf16(TR_Dottore::Tabella), CondizioneFiltro(filtro), ordine), unico);
}

} // namespace vorkan::records
