#include "records/company/sopralluogo.h"

#include "core/base/date.h"
#include "records/company/campi.h"
#include "records/company/registro.h"

namespace vorkan::records {

using namespace core;

const TabellaColonne<TR_Azi_Sopralluogo> &TR_Azi_Sopralluogo::Colonne()
{
    using T = TabellaColonne<TR_Azi_Sopralluogo>;
    static const T colonne = {
        T::Intero("COD_AZI", &TR_Azi_Sopralluogo::m_COD_AZI).Chiave(),
        T::Data("DAT_SOP", &TR_Azi_Sopralluogo::m_DAT_SOP).Chiave(),
        T::Intero("COD_STA", &TR_Azi_Sopralluogo::m_COD_STA).Chiave(),
        T::Testo("LUOGO", &TR_Azi_Sopralluogo::m_LUOGO),
        T::Testo("NOT_SOP", &TR_Azi_Sopralluogo::m_NOT_SOP),
        T::Flag("FATTURA", &TR_Azi_Sopralluogo::m_FATTURA),
        T::Testo("NUM_FAT", &TR_Azi_Sopralluogo::m_NUM_FAT),
        T::Intero("ANN_FAT", &TR_Azi_Sopralluogo::m_ANN_FAT),
        T::Importo("PRZ_SOP", &TR_Azi_Sopralluogo::m_PRZ_SOP),
        T::Intero("IVA_SOP", &TR_Azi_Sopralluogo::m_IVA_SOP),
        T::Data("DAT_SCA", &TR_Azi_Sopralluogo::m_DAT_SCA),
    };
    return colonne;
}

TR_Azi_Sopralluogo::TR_Azi_Sopralluogo(TStatoRecord stato, Database *db)
    : RecordConColonne(stato, db)
{
    SetTabella(QString::fromUtf16(Tabella));
    DichiaraChiavi();
}

TR_Azi_Sopralluogo::~TR_Azi_Sopralluogo() = default;

TR_Azi_Stabilimento *TR_Azi_Sopralluogo::GetStabilimento()
{
    m_stabilimento.reset();
    TFiltroAziendaStabilimento filtro;
    filtro.SetCOD_STA(m_COD_STA);
    TRL_Azi_Stabilimento lista(DatabaseDi(*this));
    if (m_COD_STA == 0 || !lista.Carica(filtro, true)) {
        CaricamentoFallito(lista, "site of an inspection", this);
        return nullptr;
    }
    m_stabilimento = std::make_unique<TR_Azi_Stabilimento>(tstrInsert, DatabaseDi(*this));
    m_stabilimento->CreaCopia(*lista.Elemento(0));
    return m_stabilimento.get();
}

ComandoSql TR_Azi_Sopralluogo::GeneraUpdate()
{
    RiempiValori(false);
    ComandoSql c;
    c.Testo(u"UPDATE "_qs + GetTabella() + u" SET "_qs);
    bool primo = true;
    for (const Campo &v : GetValori()) {
        if (!primo)
            c.Testo(u","_qs);
        primo = false;
        c.Testo(v.nome + u'=').Parametro(v.valore);
    }
    c.Testo(u" WHERE "_qs).Accoda(CondizioneChiaveConNulli(GetChiavi()));
    return c;
}

ComandoSql TR_Azi_Sopralluogo::GeneraDelete()
{
    ComandoSql c;
    c.Testo(u"DELETE FROM "_qs + GetTabella() + u" WHERE "_qs).Accoda(CondizioneChiaveConNulli(GetChiavi()));
    return c;
}

void TR_Azi_Sopralluogo::LeggiRiga(const Riga &r)
{
    RecordConColonne::LeggiRiga(r);
    // The stored values as they are (a NULL site too), so that update and delete find the row.
    for (const QString &chiave : {u"COD_AZI"_qs, u"DAT_SOP"_qs, u"COD_STA"_qs})
        ImpostaChiave(chiave, r.Campo(chiave));
}

bool TRL_Azi_Sopralluogo::Carica(const TFiltroAziendaSopralluogo &filtro, bool unico)
{
    SetUltimoErrore({});
    return CaricaRecord<TR_Azi_Sopralluogo>(
        GeneraSelect(QString::fromUtf16(TR_Azi_Sopralluogo::Tabella), CondizioneFiltro(filtro), u"DAT_SOP DESC"_qs),
        unico);
}

bool TRL_Azi_Sopralluogo::CaricaPerAzienda(const TFiltroAzienda &filtro, bool unico)
{
    TFiltroAziendaSopralluogo perAzienda;
    perAzienda.SetCOD_AZI(filtro.GetCodice());
    return Carica(perAzienda, unico);
}

bool TRL_Azi_Sopralluogo::EliminaPerAzienda(const TFiltroAzienda &filtro)
{
    // Without a company the load would give every company's inspections.
    if (filtro.GetCodice() == 0) {
        Svuota();
        return false;
    }
    return CaricaPerAzienda(filtro, false) && EliminaRighe(*this);
}

TR_Azi_Sopralluogo *TRL_Azi_Sopralluogo::Cerca(const TFiltroAziendaSopralluogo &filtro) const
{
    for (int i = 0; i < Conta(); ++i) {
        TR_Azi_Sopralluogo *s = Elemento(i);
        if (s->GetCOD_AZI() == filtro.GetCOD_AZI() && s->GetDAT_SOP() == filtro.GetDAT_SOP()
            && s->GetCOD_STA() == filtro.GetCOD_STA())
            return s;
    }
    return nullptr;
}

} // namespace vorkan::records
