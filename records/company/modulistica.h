#pragma once

#include "core/db/colonne.h"
#include "core/filters/filtrobase.h"
#include "records/company/tabellebase.h"

#include <QString>

// The practice's own forms (MOD_PERS): document files of the personal-forms folder, each
// registered under a description. The table has no key: rows are found by description,
// and rows that share one are changed and deleted together.
namespace vorkan::records {

class TR_ModulisticaPersonale : public core::RecordConColonne<TR_ModulisticaPersonale>
{
public:
    static constexpr auto Tabella = u"MOD_PERS";
    // The description criterion (Descrizione) alone.
    using Filtro = core::TFiltroBase;
    static core::ComandoSql CondizioneDi(const core::TFiltroBase &filtro);
    static const core::TabellaColonne<TR_ModulisticaPersonale> &Colonne();

    // No key line until the record is loaded (or inserted): then DES_PER, as read (or written).
    explicit TR_ModulisticaPersonale(core::TStatoRecord stato, core::Database *db = nullptr);
    QString GetDES_PER() const { return m_DES_PER; }
    void SetDES_PER(const QString &v) { m_DES_PER = v; }
    // The file name, without folder.
    QString GetNOM_FIL() const { return m_NOM_FIL; }
    void SetNOM_FIL(const QString &v) { m_NOM_FIL = v; }

    // An insert keys the record by the description it writes: a later save of the same
    // object then rewrites its own rows, never every form of the table.
    void RiempiValori(bool mantieniChiave) override;

protected:
    // A description may name several rows: all of them are updated or deleted.
    bool ChiaveDiUnaRiga() const override { return false; }

private:
    QString m_DES_PER;
    QString m_NOM_FIL;
};

class TRL_ModulisticaPersonale : public TRL_TabellaBase<TR_ModulisticaPersonale>
{
public:
    using TRL_TabellaBase::TRL_TabellaBase;
};

} // namespace vorkan::records
