#pragma once

// The two free-text anamneses of a visit, one row per visit each: the pathological
// (VIS_ANAM_PAT) and the family one (VIS_ANAM_FAM). Keys COD_VIS and COD_AZI, the text a memo.

#include "core/db/colonne.h"
#include "core/filters/filtri_visita.h"
#include "records/employee_visit/supporto_record.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace pugi {
class xml_node;
}

namespace vorkan::records {

template<class R> class TR_Vis_AnamnesiTesto : public core::RecordConColonne<R>
{
public:
    int GetCOD_VIS() const { return m_COD_VIS; }
    void SetCOD_VIS(int v) { m_COD_VIS = v; }
    int GetCOD_AZI() const { return m_COD_AZI; }
    void SetCOD_AZI(int v) { m_COD_AZI = v; }

    // The one child "descrizione": the text, the pathological one without its leading
    // and trailing blanks.
    void ScriviXML(pugi::xml_node nodo) const;
    // A new record (state 1) of the visit and company with the text of "descrizione"
    // (empty when there is none).
    static std::unique_ptr<R> LeggiXML(const pugi::xml_node &nodo, int codiceAzienda, int codiceVisita,
                                       core::Database *db = nullptr);
    // Takes the imported text when it differs whatever the line ends, with the record's
    // line in the log; 2 when it did, 1 otherwise.
    int ConfrontaImportazione(const R &importato, QStringList *log);

protected:
    TR_Vis_AnamnesiTesto(core::TStatoRecord stato, core::Database *db)
        : core::RecordConColonne<R>(stato, db)
    {
        this->SetTabella(QString::fromUtf16(R::Tabella));
    }

    int m_COD_VIS = 0;
    QString m_testo;
    int m_COD_AZI = 0;
};

class TR_Vis_Anam_Pat : public TR_Vis_AnamnesiTesto<TR_Vis_Anam_Pat>
{
public:
    static constexpr auto Tabella = u"VIS_ANAM_PAT";
    static constexpr bool XmlRifilato = true;
    static const core::TabellaColonne<TR_Vis_Anam_Pat> &Colonne();

    // nullptr is the data module's database.
    explicit TR_Vis_Anam_Pat(core::TStatoRecord stato, core::Database *db = nullptr);

    QString GetANA_PAT() const { return m_testo; }
    void SetANA_PAT(const QString &v) { m_testo = v; }
};

class TR_Vis_Anam_Fam : public TR_Vis_AnamnesiTesto<TR_Vis_Anam_Fam>
{
public:
    static constexpr auto Tabella = u"VIS_ANAM_FAM";
    static constexpr bool XmlRifilato = false;
    static const core::TabellaColonne<TR_Vis_Anam_Fam> &Colonne();

    // nullptr is the data module's database.
    explicit TR_Vis_Anam_Fam(core::TStatoRecord stato, core::Database *db = nullptr);

    QString GetANA_FAM() const { return m_testo; }
    void SetANA_FAM(const QString &v) { m_testo = v; }
};

// The rows of a visit's free-text anamnesis of one kind.
template<class R> class TRL_Vis_AnamnesiTesto : public TRL_SottoRecord<R>
{
public:
    using TRL_SottoRecord<R>::TRL_SottoRecord;
    // The rows of the filter's visit (its code) and company.
    [[nodiscard]] bool CaricaPerVisita(const core::TFiltroVisita &filtro, bool esattamenteUno)
    {
        return this->CaricaPerVisitaECondizione(QString::fromUtf16(R::Tabella), filtro, esattamenteUno);
    }
    // Deletes the rows of the filter's visit and company (both required, see CancellaRigheVisita).
    [[nodiscard]] bool CancellaPerVisita(const core::TFiltroVisita &filtro)
    {
        return this->CancellaRigheVisita(QString::fromUtf16(R::Tabella), filtro);
    }
};
using TRL_Vis_Anam_Pat = TRL_Vis_AnamnesiTesto<TR_Vis_Anam_Pat>;
using TRL_Vis_Anam_Fam = TRL_Vis_AnamnesiTesto<TR_Vis_Anam_Fam>;

} // namespace vorkan::records
