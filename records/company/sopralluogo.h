#pragma once

#include "core/base/money.h"
#include "core/db/colonne.h"
#include "core/db/myrecordlist.h"
#include "core/filters/filtri_azienda.h"
#include "records/company/stabilimento.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <memory>

namespace pugi {
class xml_node;
}

// Workplace inspections of a company (AZ_SOPRALLUOGHI): one per company, day and site,
// keyed by the data themselves, with the due date of the next one and the invoicing.
namespace vorkan::records {

class TR_Azi_Sopralluogo : public core::RecordConColonne<TR_Azi_Sopralluogo>
{
public:
    static constexpr auto Tabella = u"AZ_SOPRALLUOGHI";
    static const core::TabellaColonne<TR_Azi_Sopralluogo> &Colonne();

    explicit TR_Azi_Sopralluogo(core::TStatoRecord stato, core::Database *db = nullptr);
    ~TR_Azi_Sopralluogo() override;

    int GetCOD_AZI() const { return m_COD_AZI; }
    void SetCOD_AZI(int v) { m_COD_AZI = v; }
    QDate GetDAT_SOP() const { return m_DAT_SOP; }
    void SetDAT_SOP(const QDate &v) { m_DAT_SOP = v; }
    int GetCOD_STA() const { return m_COD_STA; }
    void SetCOD_STA(int v) { m_COD_STA = v; }
    QString GetNOT_SOP() const { return m_NOT_SOP; }
    void SetNOT_SOP(const QString &v) { m_NOT_SOP = v; }
    QString GetLUOGO() const { return m_LUOGO; }
    void SetLUOGO(const QString &v) { m_LUOGO = v; }
    int GetANN_FAT() const { return m_ANN_FAT; }
    void SetANN_FAT(int v) { m_ANN_FAT = v; }
    bool GetFATTURA() const { return m_FATTURA; }
    void SetFATTURA(bool v) { m_FATTURA = v; }
    QString GetNUM_FAT() const { return m_NUM_FAT; }
    void SetNUM_FAT(const QString &v) { m_NUM_FAT = v; }
    core::Money GetPRZ_SOP() const { return m_PRZ_SOP; }
    void SetPRZ_SOP(const core::Money &v) { m_PRZ_SOP = v; }
    int GetIVA_SOP() const { return m_IVA_SOP; }
    void SetIVA_SOP(int v) { m_IVA_SOP = v; }
    // Due date of the next inspection; null when not set.
    QDate GetDAT_SCA() const { return m_DAT_SCA; }
    void SetDAT_SCA(const QDate &v) { m_DAT_SCA = v; }

    // A copy of the inspection's site, owned by the inspection and replaced on every
    // call; nullptr when no single site has the code.
    TR_Azi_Stabilimento *GetStabilimento();

    // Adds the children of the exchange's `sopralluogo` element to it, in their order: the
    // site by name (empty when it does not exist), the price with a decimal comma, dates
    // dd/mm/yyyy. False, with nothing added and the reason as last error, when the site
    // cannot be read.
    [[nodiscard]] bool ScriviXML(pugi::xml_node elemento);
    // A new inspection (state 1) of the company from its element. The site is the
    // company's one with exactly that name (0 when none or several; a failed read is the
    // new record's last error); empty, "30/12/1899" or a text that is not a date is no
    // date, and a number that does not read is 0.
    static std::unique_ptr<TR_Azi_Sopralluogo> LeggiXML(const pugi::xml_node &elemento, int codiceAzienda,
                                                        core::Database *db = nullptr);
    // Copies into `memorizzato` every field of `importato` that differs, with one line per
    // change (when righe is given); 2 when something changed, 1 otherwise. Stored CR LF
    // line ends equal the LF of incoming notes.
    static int ConfrontaImportazione(TR_Azi_Sopralluogo &memorizzato, const TR_Azi_Sopralluogo &importato,
                                     QStringList *righe);

    // The WHERE matches a loaded row whose site is NULL too.
    core::ComandoSql GeneraUpdate() override;
    core::ComandoSql GeneraDelete() override;
    // The columns, with the stored values of the three keys as key lines.
    void LeggiRiga(const core::Riga &riga);

private:
    std::unique_ptr<TR_Azi_Stabilimento> m_stabilimento;
    int m_COD_AZI = 0;
    QDate m_DAT_SOP;
    int m_COD_STA = 0;
    QString m_NOT_SOP;
    QString m_LUOGO;
    int m_ANN_FAT = 0;
    bool m_FATTURA = false;
    QString m_NUM_FAT;
    core::Money m_PRZ_SOP;
    int m_IVA_SOP = 0;
    QDate m_DAT_SCA;
};

class TRL_Azi_Sopralluogo : public core::TMyRecordListOf<TR_Azi_Sopralluogo>
{
public:
    using TMyRecordListOf::TMyRecordListOf;

    // SELECT * FROM AZ_SOPRALLUOGHI with the filter's terms, newest first.
    [[nodiscard]] bool Carica(const core::TFiltroAziendaSopralluogo &filtro, bool unico);
    // The inspections of the company of the filter's code, newest first.
    [[nodiscard]] bool CaricaPerAzienda(const core::TFiltroAzienda &filtro, bool unico);
    // Deletes the company's inspections one by one; the result of the last delete,
    // false when there was none or the filter names no company.
    [[nodiscard]] bool EliminaPerAzienda(const core::TFiltroAzienda &filtro);
    // The company window's save: in one unit of work the company's stored inspections go
    // and every row of this list is inserted for the company. Any failure leaves the
    // stored rows as they were, and is false with its reason as last error.
    [[nodiscard]] bool SalvaPerAzienda(int codiceAzienda);
    // The first loaded inspection with the filter's company, day and site.
    TR_Azi_Sopralluogo *Cerca(const core::TFiltroAziendaSopralluogo &filtro) const;
};

} // namespace vorkan::records
