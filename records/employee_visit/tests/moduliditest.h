#pragma once

// Four small exam modules over tables of the template database, standing in for the
// exam records of the higher layer: their keys and one column each, registered in the
// exam-module registry for the length of a test; and the fixture of the visit-hub tests.

#include "core/db/colonne.h"
#include "records/employee_visit/colonnexml.h"
#include "records/employee_visit/moduliesame.h"
#include "records/employee_visit/supporto_record.h"
#include "records/employee_visit/tests/dipendentivisiteditest.h"
#include "records/employee_visit/visita.h"
#include "tests/support/attese.h"

#include <pugixml.hpp>

#include <memory>

namespace vorkan::records {

// R names its table (Tabella), its column (Colonna, width Larghezza) and that column's child.
template<class R> class ModuloDiProva : public core::RecordConColonne<R>
{
public:
    static const core::TabellaColonne<R> &Colonne()
    {
        using T = core::TabellaColonne<R>;
        static const T colonne = {
            T::Intero("COD_VIS", &ModuloDiProva::m_COD_VIS).Chiave(),
            T::Intero("COD_AZI", &ModuloDiProva::m_COD_AZI).Chiave(),
            T::Testo(R::Colonna, &ModuloDiProva::m_valore, R::Larghezza).Xml(R::Colonna),
        };
        return colonne;
    }

    int GetCOD_VIS() const { return m_COD_VIS; }
    void SetCOD_VIS(int v) { m_COD_VIS = v; }
    int GetCOD_AZI() const { return m_COD_AZI; }
    void SetCOD_AZI(int v) { m_COD_AZI = v; }
    QString GetValore() const { return m_valore; }
    void SetValore(const QString &v) { m_valore = v; }

    void ScriviXML(pugi::xml_node nodo) const { ScriviColonneXML(nodo, static_cast<const R &>(*this)); }
    static std::unique_ptr<R> LeggiXML(const pugi::xml_node &nodo, int codiceAzienda, int codiceVisita,
                                       core::Database *db)
    {
        return LeggiSottoRecordXML<R>(nodo, codiceAzienda, codiceVisita, db);
    }

protected:
    ModuloDiProva(core::TStatoRecord stato, core::Database *db)
        : core::RecordConColonne<R>(stato, db)
    {
        this->SetTabella(QString::fromLatin1(R::Tabella));
        this->DichiaraChiavi();
    }

private:
    int m_COD_VIS = 0;
    int m_COD_AZI = 0;
    QString m_valore;
};

template<class R> class TRL_ModuloDiProva : public TRL_SottoRecord<R>
{
public:
    using TRL_SottoRecord<R>::TRL_SottoRecord;
    [[nodiscard]] bool CaricaPerVisita(const core::TFiltroVisita &filtro, bool esattamenteUno)
    {
        return this->CaricaCondizione(QString::fromLatin1(R::Tabella), core::CondizioneSottoRecordVisita(filtro),
                                      esattamenteUno);
    }
};

class TR_Vis_Audio : public ModuloDiProva<TR_Vis_Audio>
{
public:
    static constexpr const char *Tabella = "VIS_AUDIO";
    static constexpr const char *Colonna = "MPB_DX";
    static constexpr int Larghezza = 10;
    explicit TR_Vis_Audio(core::TStatoRecord stato, core::Database *db = nullptr)
        : ModuloDiProva(stato, db)
    { }
};

// The display-screen questionnaire's table has no key and accepts NULL keys.
class TR_Vis_Questionario_VDT : public ModuloDiProva<TR_Vis_Questionario_VDT>
{
public:
    static constexpr const char *Tabella = "VIS_QUE_VDT";
    static constexpr const char *Colonna = "PIE_BEN";
    static constexpr int Larghezza = 1;
    explicit TR_Vis_Questionario_VDT(core::TStatoRecord stato, core::Database *db = nullptr)
        : ModuloDiProva(stato, db)
    { }
};

// A measured value that a copy may clear.
class TR_Vis_Spiro : public ModuloDiProva<TR_Vis_Spiro>
{
public:
    static constexpr const char *Tabella = "VIS_SPIRO";
    static constexpr const char *Colonna = "FVC_M";
    static constexpr int Larghezza = 6;
    explicit TR_Vis_Spiro(core::TStatoRecord stato, core::Database *db = nullptr)
        : ModuloDiProva(stato, db)
    { }
};

// A module whose table is not among the visit tables of the lower layer.
class TR_Vis_Covid : public ModuloDiProva<TR_Vis_Covid>
{
public:
    static constexpr const char *Tabella = "VIS_COVID";
    static constexpr const char *Colonna = "IGG";
    static constexpr int Larghezza = 1;
    explicit TR_Vis_Covid(core::TStatoRecord stato, core::Database *db = nullptr)
        : ModuloDiProva(stato, db)
    { }
};

} // namespace vorkan::records

namespace vorkan::test {

// Registers the four modules while alive, with their XML; the spirometry clears its value.
class ModuliDiProva
{
public:
    ModuliDiProva()
    {
        using namespace records;
        auto audio = OperazioniModuloStandard<ModuloEsame::Audio, TRL_ModuloDiProva<TR_Vis_Audio>>();
        ImpostaXmlModulo<ModuloEsame::Audio>(audio);
        RegistraModuloEsame<ModuloEsame::Audio>(std::move(audio));
        auto vdt = OperazioniModuloStandard<ModuloEsame::QuestionarioVDT, TRL_ModuloDiProva<TR_Vis_Questionario_VDT>>();
        ImpostaXmlModulo<ModuloEsame::QuestionarioVDT>(vdt);
        RegistraModuloEsame<ModuloEsame::QuestionarioVDT>(std::move(vdt));
        auto spiro = OperazioniModuloStandard<ModuloEsame::Spiro, TRL_ModuloDiProva<TR_Vis_Spiro>>();
        spiro.azzeraValori = [](core::TMyRecord &r) { static_cast<TR_Vis_Spiro &>(r).SetValore({}); };
        RegistraModuloEsame<ModuloEsame::Spiro>(std::move(spiro));
        RegistraModuloEsame<ModuloEsame::Covid>(
            OperazioniModuloStandard<ModuloEsame::Covid, TRL_ModuloDiProva<TR_Vis_Covid>>());
    }
    ~ModuliDiProva()
    {
        for (records::ModuloEsame m : {records::ModuloEsame::Audio, records::ModuloEsame::QuestionarioVDT,
                                       records::ModuloEsame::Spiro, records::ModuloEsame::Covid})
            records::RimuoviModuloEsame(m);
    }
    ModuliDiProva(const ModuliDiProva &) = delete;
    ModuliDiProva &operator=(const ModuliDiProva &) = delete;
};

} // namespace vorkan::test

namespace vorkan::test {

// Exam types of the hub tests: a medical visit whose type has the flags of audiometry,
// the display-screen questionnaire, the blood and urine exams, the travel return and
// COVID; a display-screen questionnaire alone. Risks and vaccines their questions look for.
inline const QString kVociModuli = uR"SQL(
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, AUDIO, QUEST_VDT, ESAUS, RIE_TRA, COVID)
  VALUES (9101, 'ESAMI', 11, 'VISITA MEDICA', 'S', 'S', 'S', 'S', 'S', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE, QUEST_VDT)
  VALUES (9102, 'ESAMI', 12, 'QUESTIONARIO VDT', 'S', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9103, 'RISCHI DIPENDENTE', 9, 'Radiazioni ionizzanti', 'S');
INSERT INTO TABELLE (ID, TABELLA, CODICE, DESCRIZ, VISIBILE) VALUES (9104, 'VACCINAZIONI', 2, 'Antitifica orale', 'S');
)SQL"_qs;
inline constexpr int kEsameMedicaConModuli = 11;
inline constexpr int kEsameQuestionarioVDT = 12;
inline constexpr int kRischioRumore = 7;
inline constexpr int kRischioPiombo = 8;
inline constexpr int kRischioRadiazioni = 9;

class VisitaConModuliTest : public DipendentiVisiteTest
{
protected:
    VisitaConModuliTest() { t.Esegui(kVociModuli); }

    // A new visit of the employee of the company, saved; its code.
    int NuovaVisita(int esame, int dipendente = 1, int azienda = 1)
    {
        records::TR_Visita v(core::tstrInsert, db());
        v.SetCOD_AZI(azienda);
        v.SetCOD_DIP(dipendente);
        v.SetCOD_ESA(esame);
        v.SetDAT_VIS(QDate(2023, 6, 15));
        VORKAN_EXPECT_OK(core::SalvaRecord(&v, false, false), v);
        return v.GetCOD_VIS();
    }
    // The stored visit; the list owns it.
    std::unique_ptr<records::TRL_Visita> Carica(int codice, int azienda = 1)
    {
        auto lista = std::make_unique<records::TRL_Visita>(db());
        core::TFiltroVisita f;
        f.SetCodice(codice);
        f.SetCOD_AZI(azienda);
        VORKAN_EXPECT_OK(lista->Carica(f, {}, false, true), lista);
        return lista;
    }
    qint64 Righe(const QString &tabella, int visita, int azienda = 1)
    {
        return t.Scalare(u"SELECT COUNT(*) FROM %1 WHERE COD_VIS = %2 AND COD_AZI = %3"_qs.arg(tabella)
                             .arg(visita)
                             .arg(azienda))
            .toInt64();
    }

    ModuliDiProva moduli;
};

} // namespace vorkan::test
