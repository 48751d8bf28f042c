/*
 * Maps the two published lists onto their column tables and builds the notice shown while the
 * disease list has no rows. The constructors set only the table name and declare no key. The
 * notice is independent of the records: it queries the table directly and returns an empty text
 * when there is nothing to say.
 */
#include "records/company/classificazioni.h"

#include "core/db/database.h"
#include "core/files/cartelle.h"

#include <QDir>

namespace vorkan::records {

using namespace core;

QString AvvisoElencoMalattieProfessionaliVuoto(Database *db)
{
    Database *d = DatabaseOPredefinito(db);
    if (!d)
        return {};
    try {
        // One row settles the question, so FIRST 1 spares fetching the whole list.
        if (d->Seleziona(u"SELECT FIRST 1 IDENT FROM MAL_PROF_DM_11_12_2011"_qs).ContaRighe() > 0)
            return {};
    } catch (const fb::Error &) {
        // A failed read does not prove the list empty, so no advice to copy the file is given.
        return {};
    }
    // The path is only composed, not checked on disk: a root of /opt/app gives /opt/app/data
    // whether or not that folder exists.
    return u"L'elenco delle malattie professionali (D.M. 11/12/2011) è vuoto: copiare il file "
           "malattie_professionali.csv (colonne COD_LIS, DES_LIS, COD_GRP, DES_GRP, COD_AGE, DES_AGE, DES_MAL, IDENT) "
           "nella cartella "_qs
        + QDir(GetCartellaRoot()).absoluteFilePath(u"data"_qs) + u" e riavviare il programma."_qs;
}

// ---------------------------------------------------------------- MAL_PROF_DM_11_12_2011

const TabellaColonne<TR_Malattia_Professionale> &TR_Malattia_Professionale::Colonne()
{
    using T = TabellaColonne<TR_Malattia_Professionale>;
    // Built on the first call and then shared by every record. The widths bound the texts: 3 for
    // COD_LIS just holds "III".
    static const T colonne = {
        T::Testo("IDENT", &TR_Malattia_Professionale::m_IDENT, 30),
        T::Testo("COD_LIS", &TR_Malattia_Professionale::m_COD_LIS, 3),
        T::Testo("DES_LIS", &TR_Malattia_Professionale::m_DES_LIS, 255),
        T::Intero("COD_GRP", &TR_Malattia_Professionale::m_COD_GRP),
        T::Testo("DES_GRP", &TR_Malattia_Professionale::m_DES_GRP, 255),
        T::Testo("COD_AGE", &TR_Malattia_Professionale::m_COD_AGE, 10),
        // A blob of sub-type 0: its bytes are the text in the database's character set.
        T::Memo("DES_AGE", &TR_Malattia_Professionale::m_DES_AGE),
        T::Testo("DES_MAL", &TR_Malattia_Professionale::m_DES_MAL, 150),
    };
    return colonne;
}

TR_Malattia_Professionale::TR_Malattia_Professionale(TStatoRecord stato, Database *db)
    : ElencoPubblicato(stato, db)
{
    SetTabella(QString::fromUtf16(Tabella));
}

// ---------------------------------------------------------------- ATECO_2007

const TabellaColonne<TR_Ateco_2007> &TR_Ateco_2007::Colonne()
{
    using T = TabellaColonne<TR_Ateco_2007>;
    static const T colonne = {
        T::Testo("COD_ATE", &TR_Ateco_2007::m_COD_ATE, 10),
        T::Testo("DESCRIZ", &TR_Ateco_2007::m_DESCRIZ, 255),
    };
    return colonne;
}

TR_Ateco_2007::TR_Ateco_2007(TStatoRecord stato, Database *db)
    : ElencoPubblicato(stato, db)
{
    SetTabella(QString::fromUtf16(Tabella));
}

} // namespace vorkan::records
