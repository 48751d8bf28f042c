/*
 * Binds the four agenda tables to their records. Each Colonne() pairs the database columns with
 * the members, and the base class works from that table, so a new field needs both its member and
 * its row there. The constructors set the table name, declare the keys and then show the proposed
 * key, in that order. Two records add a rule about dates: a memo may go without one, an
 * appointment may not.
 */
#include "records/company/agenda.h"

#include "core/base/conversioni.h"

namespace vorkan::records {

using namespace core;

// ---------------------------------------------------------------- RUBRICA

const TabellaColonne<TR_Rubrica> &TR_Rubrica::Colonne()
{
    using T = TabellaColonne<TR_Rubrica>;
    // Built at the first call and shared by all records of the type; it holds member pointers, not
    // values, so no record's data lives in it.
    static const T colonne = {
        T::Intero("COD_RUB", &TR_Rubrica::m_COD_RUB).Numerata(),
        T::Testo("NOMINATIVO", &TR_Rubrica::m_NOMINATIVO),
        T::Testo("TELEFONO", &TR_Rubrica::m_TELEFONO),
        T::Testo("FAX", &TR_Rubrica::m_FAX),
        T::Testo("EMAIL", &TR_Rubrica::m_EMAIL),
    };
    return colonne;
}

TR_Rubrica::TR_Rubrica(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db)
{
    SetTabella(QString::fromUtf16(Tabella));
    DichiaraChiavi();
    MostraChiaveProposta(*this);
}

// ---------------------------------------------------------------- NOTE

const TabellaColonne<TR_Appunti> &TR_Appunti::Colonne()
{
    using T = TabellaColonne<TR_Appunti>;
    // DAT_NOT needs its own conversion in both directions: an invalid QDate is written as an empty
    // Valore, and what is read goes through toDate().
    static const T colonne = {
        T::Intero("COD_NOT", &TR_Appunti::m_COD_NOT).Numerata(),
        // No date is NULL: neither the zero date nor an empty text, which is no date.
        T::Data("DAT_NOT", &TR_Appunti::m_DAT_NOT)
            .Conversione([](const TR_Appunti &r) { return r.m_DAT_NOT.isValid() ? Valore(r.m_DAT_NOT) : Valore(); },
                         [](TR_Appunti &r, const Valore &v) { r.m_DAT_NOT = v.toDate(); }),
        T::Memo("NOTE", &TR_Appunti::m_NOTE),
        T::Testo("NOME", &TR_Appunti::m_NOME),
        T::Testo("DESCRIZIONE", &TR_Appunti::m_DESCRIZIONE),
    };
    return colonne;
}

TR_Appunti::TR_Appunti(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db)
{
    SetTabella(QString::fromUtf16(Tabella));
    DichiaraChiavi();
    MostraChiaveProposta(*this);
}

// ---------------------------------------------------------------- APPUNTAMENTI

const TabellaColonne<TR_Appuntamenti> &TR_Appuntamenti::Colonne()
{
    using T = TabellaColonne<TR_Appuntamenti>;
    static const T colonne = {
        T::Intero("COD_APP", &TR_Appuntamenti::m_COD_APP).Numerata(),
        T::Data("DAT_APP", &TR_Appuntamenti::m_DAT_APP),
        T::Testo("ORA_APP", &TR_Appuntamenti::m_ORA_APP),
        T::Testo("DESCRIZ", &TR_Appuntamenti::m_DESCRIZ),
    };
    return colonne;
}

TR_Appuntamenti::TR_Appuntamenti(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db)
{
    SetTabella(QString::fromUtf16(Tabella));
    DichiaraChiavi();
    MostraChiaveProposta(*this);
}

// Checks the date before the base class fills any value, so a refused record leaves no half-built
// list behind. The exception is thrown in every state of the record, since the state is not looked
// at.
void TR_Appuntamenti::RiempiValori(bool mantieniChiave)
{
    // DAT_APP is NOT NULL: without a date the zero date would be stored as a real day.
    if (!m_DAT_APP.isValid())
        throw fb::Error(u"Data obbligatoria"_qs);
    RecordConColonne::RiempiValori(mantieniChiave);
}

// ---------------------------------------------------------------- NOTE_GENERICHE

const TabellaColonne<TR_Note_Generiche> &TR_Note_Generiche::Colonne()
{
    using T = TabellaColonne<TR_Note_Generiche>;
    // TIP_NOT is an integer in the record and a text code in the table; the two functions given
    // here translate on writing and on reading, and must stay each other's counterpart.
    static const T colonne = {
        T::Intero("COD_NOT", &TR_Note_Generiche::m_COD_NOT).Numerata(),
        T::Codice("TIP_NOT", &TR_Note_Generiche::m_TIP_NOT, ConvertiTipoNotaInCodice, ConvertiCodiceInTipoNota),
        T::Testo("NOM_NOT", &TR_Note_Generiche::m_NOM_NOT),
        T::Memo("NOTE", &TR_Note_Generiche::m_NOTE),
    };
    return colonne;
}

TR_Note_Generiche::TR_Note_Generiche(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db)
{
    SetTabella(QString::fromUtf16(Tabella));
    DichiaraChiavi();
    MostraChiaveProposta(*this);
}

} // namespace vorkan::records
