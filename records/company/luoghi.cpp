/*
 * Ties the three place tables to their records and guards the two that take no new rows. Provinces
 * and municipalities check for tstrInsert twice, in the constructor and again when the values to
 * write are filled in; countries have no such check. Reading a row fills the members from the
 * columns and then passes the record to TagliaTestiLetti. A municipality also looks up its
 * province through the province list and keeps a copy of it.
 */
#include "records/company/luoghi.h"

#include "records/company/campi.h"
#include "records/company/registro.h"

namespace vorkan::records {

using namespace core;

namespace {

const QString kComuniRifiutati = u"Non è possibile inserire Comuni."_qs;
const QString kProvinceRifiutate = u"Non è possibile inserire Province."_qs;

} // namespace

// ---------------------------------------------------------------- PROVINCE

const TabellaColonne<TR_Provincia> &TR_Provincia::Colonne()
{
    using T = TabellaColonne<TR_Provincia>;
    static const T colonne = {
        T::Intero("COD_PRV", &TR_Provincia::m_COD_PRV).Chiave(),
        T::Testo("DESCRIZ", &TR_Provincia::m_DESCRIZ, 60),
        T::Testo("SIGLA", &TR_Provincia::m_SIGLA, 2),
        T::Testo("REG_PRV", &TR_Provincia::m_REG_PRV, 2),
    };
    return colonne;
}

TR_Provincia::TR_Provincia(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db)
{
    // A throw here ends the construction, so the caller gets no record in the refused state.
    RifiutaInserimento(stato, kProvinceRifiutate);
    SetTabella(QString::fromUtf16(Tabella));
    DichiaraChiavi();
}

void TR_Provincia::RiempiValori(bool mantieniChiave)
{
    // A loaded record set back to tstrInsert would write a copy of its row.
    RifiutaInserimento(GetStato(), kProvinceRifiutate);
    RecordConColonne::RiempiValori(mantieniChiave);
}

void TR_Provincia::LeggiRiga(const Riga &riga)
{
    // The columns are read first because TagliaTestiLetti works on the members they fill.
    RecordConColonne::LeggiRiga(riga);
    TagliaTestiLetti(*this);
}

// ---------------------------------------------------------------- COMUNI

const TabellaColonne<TR_Comune> &TR_Comune::Colonne()
{
    using T = TabellaColonne<TR_Comune>;
    // The key takes both codes, so COD_COM identifies a municipality only together with its
    // COD_PRV.
    static const T colonne = {
        T::Intero("COD_PRV", &TR_Comune::m_COD_PRV).Chiave(), T::Intero("COD_COM", &TR_Comune::m_COD_COM).Chiave(),
        T::Testo("COD_IST", &TR_Comune::m_COD_IST, 7),        T::Testo("CAP", &TR_Comune::m_CAP, 5),
        T::Testo("DESCRIZ", &TR_Comune::m_DESCRIZ, 60),       T::Testo("COD_BEL", &TR_Comune::m_COD_BEL, 4),
        T::Testo("COD_REG", &TR_Comune::m_COD_REG, 2),
    };
    return colonne;
}

TR_Comune::TR_Comune(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db)
{
    RifiutaInserimento(stato, kComuniRifiutati);
    SetTabella(QString::fromUtf16(Tabella));
    DichiaraChiavi();
}

TR_Comune::~TR_Comune() = default;

void TR_Comune::RiempiValori(bool mantieniChiave)
{
    // The state can change after construction, so the constructor's check alone would not stop an
    // insert.
    RifiutaInserimento(GetStato(), kComuniRifiutati);
    RecordConColonne::RiempiValori(mantieniChiave);
}

void TR_Comune::LeggiRiga(const Riga &riga)
{
    RecordConColonne::LeggiRiga(riga);
    TagliaTestiLetti(*this);
}

TR_Provincia *TR_Comune::GetProvincia()
{
    // The province is looked up in this record's own database, which matters when it is not the
    // default one.
    Database *db = DatabaseDi(*this);
    // In the municipality's state, but for a loaded one set back to new, which the
    // province's constructor would refuse.
    if (!m_provincia)
        m_provincia = std::make_unique<TR_Provincia>(GetStato() == tstrInsert ? tstrUpdate : GetStato(), db);
    TFiltroProvincia filtro;
    filtro.SetCodice(m_COD_PRV);
    // The list is local and ends with this call, so the row found is copied into m_provincia and
    // no pointer into the list is returned.
    TRL_Provincia lista(db);
    if (lista.Carica(filtro, {}, true)) {
        m_provincia->CreaCopia(*lista.GetCorrente());
        // Keeps the key in step with the copied code: when COD_PRV goes from 12 to 58, the next
        // call leaves both member and key at 58.
        m_provincia->ImpostaChiave(u"COD_PRV"_qs, m_provincia->GetCOD_PRV());
    } else {
        CaricamentoFallito(lista, "province of a municipality");
        // A blank record is copied over the existing one instead of replacing it, so pointers
        // returned by earlier calls stay valid and show the emptied province.
        m_provincia->CreaCopia(TR_Provincia(m_provincia->GetStato(), db));
        m_provincia->ImpostaChiave(u"COD_PRV"_qs, 0);
    }
    return m_provincia.get();
}

// ---------------------------------------------------------------- NAZIONI

const TabellaColonne<TR_Nazione> &TR_Nazione::Colonne()
{
    using T = TabellaColonne<TR_Nazione>;
    static const T colonne = {
        T::Intero("COD_NAZ", &TR_Nazione::m_COD_NAZ).Numerata(),
        T::Testo("DESCRIZ", &TR_Nazione::m_DESCRIZ, 60),
        T::Testo("SIGLA", &TR_Nazione::m_SIGLA, 2),
        T::Testo("EUR_EXT", &TR_Nazione::m_EUR_EXT, 1),
        T::Testo("DES_CIT", &TR_Nazione::m_DES_CIT, 60),
        T::Testo("COD_BEL", &TR_Nazione::m_COD_BEL, 4),
        T::Testo("COD_IST", &TR_Nazione::m_COD_IST, 3),
    };
    return colonne;
}

TR_Nazione::TR_Nazione(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db)
{
    SetTabella(QString::fromUtf16(Tabella));
    // Numerata in the column table marks COD_NAZ as the code this generator supplies, which is why
    // a new country can be made without a given key.
    SetGeneratore(u"GEN_NAZIONI"_qs);
    DichiaraChiavi();
}

void TR_Nazione::LeggiRiga(const Riga &riga)
{
    RecordConColonne::LeggiRiga(riga);
    TagliaTestiLetti(*this);
}

} // namespace vorkan::records
