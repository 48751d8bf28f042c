/*
 * Declares the record of one Titmus exam and the list type that goes with it. The values sit in
 * plain private fields, which the form changes through getters and setters, while storage,
 * copying, XML and import reach them through the column table. Flags and totals are stored just as
 * given, whereas groups, acuities and notes pass through a helper in their setters that holds them
 * to their length or size. The record checks no value against another, so consistency between the
 * flags of a test is left to the code that sets them. The visit and company codes together are the
 * key.
 */
#pragma once

// The Titmus vision-tester exam of a visit (VIS_TITMUS): the far (TL_), near (TV_) and
// intermediate (TI_) tests, the visual field (CV_), the visus class and the glasses worn.
// The position groups hold the targets seen, one yes/no per position, at a fixed length
// each (12 for acuities, 9 stereopsis, 7 colours, 7 vertical and 15 lateral phoria).

#include "records/exams/campimodulo.h"
#include "records/exams/colonnevista.h"
#include "records/exams/esamevisita.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace pugi {
// A forward declaration is enough, since the class merely names the type in parameter lists; even
// a by-value parameter may have an incomplete type in a declaration. The source file includes
// pugixml, where the full type is needed.
class xml_node;
}

namespace vorkan::records {

// Hands its own type to the base as a template argument, so the shared code for visit exams can
// work with this class's static members without virtual calls. A new field touches several places
// that must agree: the member with its default, the getter and setter, the row macro and the
// exchange list in the source file.
class TR_Vis_Titmus : public TR_EsameVisita<TR_Vis_Titmus>
{
public:
    static constexpr const char16_t *Tabella = u"VIS_TITMUS";
    // Given to all twelve note columns as their width, so the notes share one limit and it is
    // changed in one place.
    static constexpr int LarghezzaNota = 50;
    // COD_VIS, the far, near and intermediate tests, the visual field and glasses, the
    // twelve notes, COD_AZI; keys COD_VIS, COD_AZI. TV_VB_IPER_SN is never written.
    static const core::TabellaColonne<TR_Vis_Titmus> &Colonne();
    // Every column but the keys, with the lens controls of the Titmus window and the print's
    // lines of those printed as plain fields; the columns are made from them.
    static const std::vector<CampoModulo<TR_Vis_Titmus>> &Campi();

    // nullptr is the data module's database.
    explicit TR_Vis_Titmus(core::TStatoRecord stato, core::Database *db = nullptr);
    ~TR_Vis_Titmus() override;

    // Also the position groups, as copies.
    void CreaCopia(const core::TMyRecord &sorgente) override;

    int GetCOD_VIS() const { return m_COD_VIS; }
    // Half of the key. It is a plain assignment: data already held is neither reloaded nor moved
    // to the other visit.
    void SetCOD_VIS(int v) { m_COD_VIS = v; }
    int GetCOD_AZI() const { return m_COD_AZI; }
    void SetCOD_AZI(int v) { m_COD_AZI = v; }
    // A group's getter hands out the record's own array (the form sets positions through
    // it); its setter takes a copy at the group's fixed length. Acuities keep 8 bits.
    bool GetTL_VB_4CUBI() const { return m_TL_VB_4CUBI; }
    // Stores this flag and touches no other. The same goes for the other flag setters, so a form
    // that offers a choice must itself clear the option that was chosen before.
    void SetTL_VB_4CUBI(bool v) { m_TL_VB_4CUBI = v; }
    bool GetTL_VB_2CUBI() const { return m_TL_VB_2CUBI; }
    void SetTL_VB_2CUBI(bool v) { m_TL_VB_2CUBI = v; }
    bool GetTL_VB_3CUBI() const { return m_TL_VB_3CUBI; }
    void SetTL_VB_3CUBI(bool v) { m_TL_VB_3CUBI = v; }
    bool GetTL_VB_BUONA() const { return m_TL_VB_BUONA; }
    void SetTL_VB_BUONA(bool v) { m_TL_VB_BUONA = v; }
    bool GetTL_VB_ALTER() const { return m_TL_VB_ALTER; }
    // TL_VB_BUONA and TL_VB_ALTER are two separate flags, not one value with two states. Both
    // false means that no assessment was entered, which a single flag could not express.
    void SetTL_VB_ALTER(bool v) { m_TL_VB_ALTER = v; }
    bool GetTL_VB_IPER_SI() const { return m_TL_VB_IPER_SI; }
    // Yes and no are kept apart for the same reason: with both flags false the question is
    // unanswered, which is not the same as no.
    void SetTL_VB_IPER_SI(bool v) { m_TL_VB_IPER_SI = v; }
    bool GetTL_VB_IPER_NO() const { return m_TL_VB_IPER_NO; }
    void SetTL_VB_IPER_NO(bool v) { m_TL_VB_IPER_NO = v; }
    // Writes through this reference go straight into the record and skip GruppoFisso, so the
    // caller must keep to positions 0 to 11 and leave the length alone. Keep it as a reference:
    // assigned to a plain QList variable it becomes a separate value, and changes to that do not
    // reach the record. As the method is not const, it cannot be called on a const record. The
    // other groups' getters work alike, each with its own length.
    QList<bool> &GetTL_AB_VALORI() { return m_TL_AB_VALORI; }
    // The 12 must match the default of the field below and the length given to ColonnaGruppo for
    // this column in the source file; the three are separate numbers, and nothing ties them
    // together.
    void SetTL_AB_VALORI(const QList<bool> &v) { m_TL_AB_VALORI = GruppoFisso(v, 12); }
    int GetTL_AB_VISUS() const { return m_TL_AB_VISUS; }
    // What is read back is what Acuita made of the value, which need not be the number passed in
    // if that does not fit.
    void SetTL_AB_VISUS(int v) { m_TL_AB_VISUS = Acuita(v); }
    QList<bool> &GetTL_ODX_VALORI() { return m_TL_ODX_VALORI; }
    void SetTL_ODX_VALORI(const QList<bool> &v) { m_TL_ODX_VALORI = GruppoFisso(v, 12); }
    int GetTL_ODX_VISUS() const { return m_TL_ODX_VISUS; }
    void SetTL_ODX_VISUS(int v) { m_TL_ODX_VISUS = Acuita(v); }
    QList<bool> &GetTL_OSX_VALORI() { return m_TL_OSX_VALORI; }
    void SetTL_OSX_VALORI(const QList<bool> &v) { m_TL_OSX_VALORI = GruppoFisso(v, 12); }
    int GetTL_OSX_VISUS() const { return m_TL_OSX_VISUS; }
    void SetTL_OSX_VISUS(int v) { m_TL_OSX_VISUS = Acuita(v); }
    QList<bool> &GetTL_STE_VALORI() { return m_TL_STE_VALORI; }
    // Stereopsis has 9 positions, so valid indexes for its group run from 0 to 8.
    void SetTL_STE_VALORI(const QList<bool> &v) { m_TL_STE_VALORI = GruppoFisso(v, 9); }
    bool GetTL_STE_BUONA() const { return m_TL_STE_BUONA; }
    void SetTL_STE_BUONA(bool v) { m_TL_STE_BUONA = v; }
    bool GetTL_STE_ALTER() const { return m_TL_STE_ALTER; }
    void SetTL_STE_ALTER(bool v) { m_TL_STE_ALTER = v; }
    QList<bool> &GetTL_COL_VALORI() { return m_TL_COL_VALORI; }
    // Colours have 7 positions, indexes 0 to 6.
    void SetTL_COL_VALORI(const QList<bool> &v) { m_TL_COL_VALORI = GruppoFisso(v, 7); }
    bool GetTL_COL_BUONA() const { return m_TL_COL_BUONA; }
    // The colour result is spread over four flags, good, sufficient, insufficient and doubtful.
    // Setting one leaves the other three standing, and none of them is worked out from the
    // positions seen.
    void SetTL_COL_BUONA(bool v) { m_TL_COL_BUONA = v; }
    bool GetTL_COL_SUFF() const { return m_TL_COL_SUFF; }
    void SetTL_COL_SUFF(bool v) { m_TL_COL_SUFF = v; }
    bool GetTL_COL_INSUFF() const { return m_TL_COL_INSUFF; }
    void SetTL_COL_INSUFF(bool v) { m_TL_COL_INSUFF = v; }
    bool GetTL_COL_DUBBIA() const { return m_TL_COL_DUBBIA; }
    void SetTL_COL_DUBBIA(bool v) { m_TL_COL_DUBBIA = v; }
    QList<bool> &GetTL_FOV_VALORI() { return m_TL_FOV_VALORI; }
    // Vertical phoria has as many positions as the colours, 7, but a group of its own; the two
    // lengths are equal without depending on each other.
    void SetTL_FOV_VALORI(const QList<bool> &v) { m_TL_FOV_VALORI = GruppoFisso(v, 7); }
    bool GetTL_FOV_IP_SX() const { return m_TL_FOV_IP_SX; }
    void SetTL_FOV_IP_SX(bool v) { m_TL_FOV_IP_SX = v; }
    bool GetTL_FOV_ORTOF() const { return m_TL_FOV_ORTOF; }
    void SetTL_FOV_ORTOF(bool v) { m_TL_FOV_ORTOF = v; }
    bool GetTL_FOV_IP_DX() const { return m_TL_FOV_IP_DX; }
    void SetTL_FOV_IP_DX(bool v) { m_TL_FOV_IP_DX = v; }
    QList<bool> &GetTL_FOL_VALORI() { return m_TL_FOL_VALORI; }
    // The longest group: 15 positions, indexes 0 to 14.
    void SetTL_FOL_VALORI(const QList<bool> &v) { m_TL_FOL_VALORI = GruppoFisso(v, 15); }
    bool GetTL_FOL_ESOF() const { return m_TL_FOL_ESOF; }
    void SetTL_FOL_ESOF(bool v) { m_TL_FOL_ESOF = v; }
    bool GetTL_FOL_ORTOF() const { return m_TL_FOL_ORTOF; }
    void SetTL_FOL_ORTOF(bool v) { m_TL_FOL_ORTOF = v; }
    bool GetTL_FOL_EXOF() const { return m_TL_FOL_EXOF; }
    void SetTL_FOL_EXOF(bool v) { m_TL_FOL_EXOF = v; }
    bool GetTV_VB_4CUBI() const { return m_TV_VB_4CUBI; }
    // The near test repeats the fields of the far one under TV_, except that it has no pair of
    // hypermetropia flags.
    void SetTV_VB_4CUBI(bool v) { m_TV_VB_4CUBI = v; }
    bool GetTV_VB_2CUBI() const { return m_TV_VB_2CUBI; }
    void SetTV_VB_2CUBI(bool v) { m_TV_VB_2CUBI = v; }
    bool GetTV_VB_3CUBI() const { return m_TV_VB_3CUBI; }
    void SetTV_VB_3CUBI(bool v) { m_TV_VB_3CUBI = v; }
    bool GetTV_VB_BUONA() const { return m_TV_VB_BUONA; }
    void SetTV_VB_BUONA(bool v) { m_TV_VB_BUONA = v; }
    bool GetTV_VB_ALTER() const { return m_TV_VB_ALTER; }
    void SetTV_VB_ALTER(bool v) { m_TV_VB_ALTER = v; }
    QList<bool> &GetTV_AB_VALORI() { return m_TV_AB_VALORI; }
    void SetTV_AB_VALORI(const QList<bool> &v) { m_TV_AB_VALORI = GruppoFisso(v, 12); }
    int GetTV_AB_VISUS() const { return m_TV_AB_VISUS; }
    void SetTV_AB_VISUS(int v) { m_TV_AB_VISUS = Acuita(v); }
    QList<bool> &GetTV_ODX_VALORI() { return m_TV_ODX_VALORI; }
    void SetTV_ODX_VALORI(const QList<bool> &v) { m_TV_ODX_VALORI = GruppoFisso(v, 12); }
    int GetTV_ODX_VISUS() const { return m_TV_ODX_VISUS; }
    void SetTV_ODX_VISUS(int v) { m_TV_ODX_VISUS = Acuita(v); }
    QList<bool> &GetTV_OSX_VALORI() { return m_TV_OSX_VALORI; }
    void SetTV_OSX_VALORI(const QList<bool> &v) { m_TV_OSX_VALORI = GruppoFisso(v, 12); }
    int GetTV_OSX_VISUS() const { return m_TV_OSX_VISUS; }
    void SetTV_OSX_VISUS(int v) { m_TV_OSX_VISUS = Acuita(v); }
    QList<bool> &GetTV_STE_VALORI() { return m_TV_STE_VALORI; }
    void SetTV_STE_VALORI(const QList<bool> &v) { m_TV_STE_VALORI = GruppoFisso(v, 9); }
    bool GetTV_STE_BUONA() const { return m_TV_STE_BUONA; }
    void SetTV_STE_BUONA(bool v) { m_TV_STE_BUONA = v; }
    bool GetTV_STE_ALTER() const { return m_TV_STE_ALTER; }
    void SetTV_STE_ALTER(bool v) { m_TV_STE_ALTER = v; }
    QList<bool> &GetTV_COL_VALORI() { return m_TV_COL_VALORI; }
    void SetTV_COL_VALORI(const QList<bool> &v) { m_TV_COL_VALORI = GruppoFisso(v, 7); }
    bool GetTV_COL_BUONA() const { return m_TV_COL_BUONA; }
    void SetTV_COL_BUONA(bool v) { m_TV_COL_BUONA = v; }
    bool GetTV_COL_SUFF() const { return m_TV_COL_SUFF; }
    void SetTV_COL_SUFF(bool v) { m_TV_COL_SUFF = v; }
    bool GetTV_COL_INSUFF() const { return m_TV_COL_INSUFF; }
    void SetTV_COL_INSUFF(bool v) { m_TV_COL_INSUFF = v; }
    bool GetTV_COL_DUBBIA() const { return m_TV_COL_DUBBIA; }
    void SetTV_COL_DUBBIA(bool v) { m_TV_COL_DUBBIA = v; }
    QList<bool> &GetTV_FOV_VALORI() { return m_TV_FOV_VALORI; }
    void SetTV_FOV_VALORI(const QList<bool> &v) { m_TV_FOV_VALORI = GruppoFisso(v, 7); }
    bool GetTV_FOV_IP_SX() const { return m_TV_FOV_IP_SX; }
    void SetTV_FOV_IP_SX(bool v) { m_TV_FOV_IP_SX = v; }
    bool GetTV_FOV_ORTOF() const { return m_TV_FOV_ORTOF; }
    void SetTV_FOV_ORTOF(bool v) { m_TV_FOV_ORTOF = v; }
    bool GetTV_FOV_IP_DX() const { return m_TV_FOV_IP_DX; }
    void SetTV_FOV_IP_DX(bool v) { m_TV_FOV_IP_DX = v; }
    QList<bool> &GetTV_FOL_VALORI() { return m_TV_FOL_VALORI; }
    void SetTV_FOL_VALORI(const QList<bool> &v) { m_TV_FOL_VALORI = GruppoFisso(v, 15); }
    bool GetTV_FOL_ESOF() const { return m_TV_FOL_ESOF; }
    void SetTV_FOL_ESOF(bool v) { m_TV_FOL_ESOF = v; }
    bool GetTV_FOL_ORTOF() const { return m_TV_FOL_ORTOF; }
    void SetTV_FOL_ORTOF(bool v) { m_TV_FOL_ORTOF = v; }
    bool GetTV_FOL_EXOF() const { return m_TV_FOL_EXOF; }
    void SetTV_FOL_EXOF(bool v) { m_TV_FOL_EXOF = v; }
    bool GetTI_DIS_2050() const { return m_TI_DIS_2050; }
    // The intermediate test begins with distance flags in place of the cube flags, and has
    // acuities but no stereopsis, colours or phoria. The distances are separate flags too, so more
    // than one can be set.
    void SetTI_DIS_2050(bool v) { m_TI_DIS_2050 = v; }
    bool GetTI_DIS_2257() const { return m_TI_DIS_2257; }
    void SetTI_DIS_2257(bool v) { m_TI_DIS_2257 = v; }
    bool GetTI_DIS_2666() const { return m_TI_DIS_2666; }
    void SetTI_DIS_2666(bool v) { m_TI_DIS_2666 = v; }
    bool GetTI_DIS_3180() const { return m_TI_DIS_3180; }
    void SetTI_DIS_3180(bool v) { m_TI_DIS_3180 = v; }
    bool GetTI_DIS_40100() const { return m_TI_DIS_40100; }
    void SetTI_DIS_40100(bool v) { m_TI_DIS_40100 = v; }
    QList<bool> &GetTI_AB_VALORI() { return m_TI_AB_VALORI; }
    void SetTI_AB_VALORI(const QList<bool> &v) { m_TI_AB_VALORI = GruppoFisso(v, 12); }
    int GetTI_AB_VISUS() const { return m_TI_AB_VISUS; }
    void SetTI_AB_VISUS(int v) { m_TI_AB_VISUS = Acuita(v); }
    QList<bool> &GetTI_ODX_VALORI() { return m_TI_ODX_VALORI; }
    void SetTI_ODX_VALORI(const QList<bool> &v) { m_TI_ODX_VALORI = GruppoFisso(v, 12); }
    int GetTI_ODX_VISUS() const { return m_TI_ODX_VISUS; }
    void SetTI_ODX_VISUS(int v) { m_TI_ODX_VISUS = Acuita(v); }
    QList<bool> &GetTI_OSX_VALORI() { return m_TI_OSX_VALORI; }
    void SetTI_OSX_VALORI(const QList<bool> &v) { m_TI_OSX_VALORI = GruppoFisso(v, 12); }
    int GetTI_OSX_VISUS() const { return m_TI_OSX_VISUS; }
    void SetTI_OSX_VISUS(int v) { m_TI_OSX_VISUS = Acuita(v); }
    bool GetCV_TDX_85() const { return m_CV_TDX_85; }
    // The visual field has four flags and a total for each side, with the same angles on both.
    void SetCV_TDX_85(bool v) { m_CV_TDX_85 = v; }
    bool GetCV_TDX_70() const { return m_CV_TDX_70; }
    void SetCV_TDX_70(bool v) { m_CV_TDX_70 = v; }
    bool GetCV_TDX_55() const { return m_CV_TDX_55; }
    void SetCV_TDX_55(bool v) { m_CV_TDX_55 = v; }
    bool GetCV_TDX_45() const { return m_CV_TDX_45; }
    void SetCV_TDX_45(bool v) { m_CV_TDX_45 = v; }
    int GetCV_TDX_TOT() const { return m_CV_TDX_TOT; }
    // The total is entered, not computed: setting the angle flags does not change it, and setting
    // it does not change them.
    void SetCV_TDX_TOT(int v) { m_CV_TDX_TOT = v; }
    bool GetCV_TSX_85() const { return m_CV_TSX_85; }
    void SetCV_TSX_85(bool v) { m_CV_TSX_85 = v; }
    bool GetCV_TSX_70() const { return m_CV_TSX_70; }
    void SetCV_TSX_70(bool v) { m_CV_TSX_70 = v; }
    bool GetCV_TSX_55() const { return m_CV_TSX_55; }
    void SetCV_TSX_55(bool v) { m_CV_TSX_55 = v; }
    bool GetCV_TSX_45() const { return m_CV_TSX_45; }
    void SetCV_TSX_45(bool v) { m_CV_TSX_45 = v; }
    int GetCV_TSX_TOT() const { return m_CV_TSX_TOT; }
    void SetCV_TSX_TOT(int v) { m_CV_TSX_TOT = v; }
    int GetCV_BIN_TOT() const { return m_CV_BIN_TOT; }
    // Also stored as given. It is not derived from the totals of the two sides, so changing one of
    // those leaves this one as it was.
    void SetCV_BIN_TOT(int v) { m_CV_BIN_TOT = v; }
    bool GetCV_SUFF() const { return m_CV_SUFF; }
    void SetCV_SUFF(bool v) { m_CV_SUFF = v; }
    bool GetCV_INSUFF() const { return m_CV_INSUFF; }
    void SetCV_INSUFF(bool v) { m_CV_INSUFF = v; }
    bool GetVISUS_NORM() const { return m_VISUS_NORM; }
    // The four visus classes are independent flags, and the setter of one does not clear the
    // others.
    void SetVISUS_NORM(bool v) { m_VISUS_NORM = v; }
    bool GetVISUS_DIF_L() const { return m_VISUS_DIF_L; }
    void SetVISUS_DIF_L(bool v) { m_VISUS_DIF_L = v; }
    bool GetVISUS_DIF_I() const { return m_VISUS_DIF_I; }
    void SetVISUS_DIF_I(bool v) { m_VISUS_DIF_I = v; }
    bool GetVISUS_DIF_G() const { return m_VISUS_DIF_G; }
    void SetVISUS_DIF_G(bool v) { m_VISUS_DIF_G = v; }
    bool GetLENTI_CONTATTO() const { return m_LENTI_CONTATTO; }
    void SetLENTI_CONTATTO(bool v) { m_LENTI_CONTATTO = v; }
    bool GetOCCHIALI() const { return m_OCCHIALI; }
    void SetOCCHIALI(bool v) { m_OCCHIALI = v; }
    int GetTIPO_OCCHIALI() const { return m_TIPO_OCCHIALI; }
    // Not tied to OCCHIALI: clearing that flag leaves the type as it was, and setting a type does
    // not set the flag.
    void SetTIPO_OCCHIALI(int v) { m_TIPO_OCCHIALI = v; }
    QString GetTL_NOTE() const { return m_TL_NOTE; }
    // The field is named twice, as the target and as the member pointer that tells Taglia which
    // column the text is for. Both must name the same field, which needs care when a setter is
    // copied for a new note.
    void SetTL_NOTE(const QString &v) { m_TL_NOTE = Taglia(&TR_Vis_Titmus::m_TL_NOTE, v); }
    QString GetTL_AB_NOTE() const { return m_TL_AB_NOTE; }
    void SetTL_AB_NOTE(const QString &v) { m_TL_AB_NOTE = Taglia(&TR_Vis_Titmus::m_TL_AB_NOTE, v); }
    QString GetTL_ODX_NOTE() const { return m_TL_ODX_NOTE; }
    void SetTL_ODX_NOTE(const QString &v) { m_TL_ODX_NOTE = Taglia(&TR_Vis_Titmus::m_TL_ODX_NOTE, v); }
    QString GetTL_OSX_NOTE() const { return m_TL_OSX_NOTE; }
    void SetTL_OSX_NOTE(const QString &v) { m_TL_OSX_NOTE = Taglia(&TR_Vis_Titmus::m_TL_OSX_NOTE, v); }
    QString GetTV_NOTE() const { return m_TV_NOTE; }
    void SetTV_NOTE(const QString &v) { m_TV_NOTE = Taglia(&TR_Vis_Titmus::m_TV_NOTE, v); }
    QString GetTV_AB_NOTE() const { return m_TV_AB_NOTE; }
    void SetTV_AB_NOTE(const QString &v) { m_TV_AB_NOTE = Taglia(&TR_Vis_Titmus::m_TV_AB_NOTE, v); }
    QString GetTV_ODX_NOTE() const { return m_TV_ODX_NOTE; }
    void SetTV_ODX_NOTE(const QString &v) { m_TV_ODX_NOTE = Taglia(&TR_Vis_Titmus::m_TV_ODX_NOTE, v); }
    QString GetTV_OSX_NOTE() const { return m_TV_OSX_NOTE; }
    void SetTV_OSX_NOTE(const QString &v) { m_TV_OSX_NOTE = Taglia(&TR_Vis_Titmus::m_TV_OSX_NOTE, v); }
    QString GetTI_NOTE() const { return m_TI_NOTE; }
    void SetTI_NOTE(const QString &v) { m_TI_NOTE = Taglia(&TR_Vis_Titmus::m_TI_NOTE, v); }
    QString GetTI_AB_NOTE() const { return m_TI_AB_NOTE; }
    void SetTI_AB_NOTE(const QString &v) { m_TI_AB_NOTE = Taglia(&TR_Vis_Titmus::m_TI_AB_NOTE, v); }
    QString GetTI_ODX_NOTE() const { return m_TI_ODX_NOTE; }
    void SetTI_ODX_NOTE(const QString &v) { m_TI_ODX_NOTE = Taglia(&TR_Vis_Titmus::m_TI_ODX_NOTE, v); }
    QString GetTI_OSX_NOTE() const { return m_TI_OSX_NOTE; }
    void SetTI_OSX_NOTE(const QString &v) { m_TI_OSX_NOTE = Taglia(&TR_Vis_Titmus::m_TI_OSX_NOTE, v); }

    // The 99 children of "visTitmus", named as the columns, in the exchange's order.
    void ScriviXML(pugi::xml_node nodo);
    // A new record (state 1) of the company and visit from the children: a missing or
    // empty child reads as false, 0 or empty, a group at its fixed length.
    static std::unique_ptr<TR_Vis_Titmus> LeggiXML(const pugi::xml_node &nodo, int codiceAzienda, int codiceVisita,
                                                   core::Database *db = nullptr);
    // Copies every differing value of the imported record, in the exchange's order, with
    // its line in the log when one is given; 2 when one differed, else 1.
    int ConfrontaImportazione(const TR_Vis_Titmus &importato, QStringList *log);

    // The key=value lines of the Titmus document, appended: "=X" lines only for true
    // flags and positions. comuneTitolare: the town of issue is the practice's.
    void ValoriStampa(bool comuneTitolare, QStringList &righe, const QString &noteVisita);

private:
    // Both codes start at 0 and are filled later, by the setters or by a reader working through
    // the column table.
    int m_COD_VIS = 0;
    int m_COD_AZI = 0;
    // The flags start false, the same value that a missing child gives on reading XML, so an
    // untouched record and one read from an empty node agree.
    bool m_TL_VB_4CUBI = false;
    bool m_TL_VB_2CUBI = false;
    bool m_TL_VB_3CUBI = false;
    bool m_TL_VB_BUONA = false;
    bool m_TL_VB_ALTER = false;
    bool m_TL_VB_IPER_SI = false;
    bool m_TL_VB_IPER_NO = false;
    // Round brackets matter here: they select the constructor that takes a length and a value,
    // giving 12 times false. Braces would select the one that takes a list of elements. Starting
    // at full length lets the form set any position at once, without a test for an empty group.
    QList<bool> m_TL_AB_VALORI = QList<bool>(12, false);
    // Starts at 0, which is also what an empty child in the exchange reads as.
    int m_TL_AB_VISUS = 0;
    QList<bool> m_TL_ODX_VALORI = QList<bool>(12, false);
    int m_TL_ODX_VISUS = 0;
    QList<bool> m_TL_OSX_VALORI = QList<bool>(12, false);
    int m_TL_OSX_VISUS = 0;
    QList<bool> m_TL_STE_VALORI = QList<bool>(9, false);
    bool m_TL_STE_BUONA = false;
    bool m_TL_STE_ALTER = false;
    QList<bool> m_TL_COL_VALORI = QList<bool>(7, false);
    bool m_TL_COL_BUONA = false;
    bool m_TL_COL_SUFF = false;
    bool m_TL_COL_INSUFF = false;
    bool m_TL_COL_DUBBIA = false;
    QList<bool> m_TL_FOV_VALORI = QList<bool>(7, false);
    bool m_TL_FOV_IP_SX = false;
    bool m_TL_FOV_ORTOF = false;
    bool m_TL_FOV_IP_DX = false;
    // Like the other groups, full length from the start; 15 also appears in the setter and in the
    // column's row.
    QList<bool> m_TL_FOL_VALORI = QList<bool>(15, false);
    bool m_TL_FOL_ESOF = false;
    bool m_TL_FOL_ORTOF = false;
    bool m_TL_FOL_EXOF = false;
    bool m_TV_VB_4CUBI = false;
    bool m_TV_VB_2CUBI = false;
    bool m_TV_VB_3CUBI = false;
    bool m_TV_VB_BUONA = false;
    bool m_TV_VB_ALTER = false;
    QList<bool> m_TV_AB_VALORI = QList<bool>(12, false);
    int m_TV_AB_VISUS = 0;
    QList<bool> m_TV_ODX_VALORI = QList<bool>(12, false);
    int m_TV_ODX_VISUS = 0;
    QList<bool> m_TV_OSX_VALORI = QList<bool>(12, false);
    int m_TV_OSX_VISUS = 0;
    QList<bool> m_TV_STE_VALORI = QList<bool>(9, false);
    bool m_TV_STE_BUONA = false;
    bool m_TV_STE_ALTER = false;
    QList<bool> m_TV_COL_VALORI = QList<bool>(7, false);
    bool m_TV_COL_BUONA = false;
    bool m_TV_COL_SUFF = false;
    bool m_TV_COL_INSUFF = false;
    bool m_TV_COL_DUBBIA = false;
    QList<bool> m_TV_FOV_VALORI = QList<bool>(7, false);
    bool m_TV_FOV_IP_SX = false;
    bool m_TV_FOV_ORTOF = false;
    bool m_TV_FOV_IP_DX = false;
    // Separate from the group of the far test, although the length is the same; the two are stored
    // in different columns.
    QList<bool> m_TV_FOL_VALORI = QList<bool>(15, false);
    bool m_TV_FOL_ESOF = false;
    bool m_TV_FOL_ORTOF = false;
    bool m_TV_FOL_EXOF = false;
    bool m_TI_DIS_2050 = false;
    bool m_TI_DIS_2257 = false;
    bool m_TI_DIS_2666 = false;
    bool m_TI_DIS_3180 = false;
    bool m_TI_DIS_40100 = false;
    QList<bool> m_TI_AB_VALORI = QList<bool>(12, false);
    int m_TI_AB_VISUS = 0;
    QList<bool> m_TI_ODX_VALORI = QList<bool>(12, false);
    int m_TI_ODX_VISUS = 0;
    QList<bool> m_TI_OSX_VALORI = QList<bool>(12, false);
    int m_TI_OSX_VISUS = 0;
    bool m_CV_TDX_85 = false;
    bool m_CV_TDX_70 = false;
    bool m_CV_TDX_55 = false;
    bool m_CV_TDX_45 = false;
    // An ordinary integer, without the 8-bit limit of the acuities.
    int m_CV_TDX_TOT = 0;
    bool m_CV_TSX_85 = false;
    bool m_CV_TSX_70 = false;
    bool m_CV_TSX_55 = false;
    bool m_CV_TSX_45 = false;
    int m_CV_TSX_TOT = 0;
    int m_CV_BIN_TOT = 0;
    bool m_CV_SUFF = false;
    bool m_CV_INSUFF = false;
    bool m_VISUS_NORM = false;
    bool m_VISUS_DIF_L = false;
    bool m_VISUS_DIF_I = false;
    bool m_VISUS_DIF_G = false;
    bool m_LENTI_CONTATTO = false;
    bool m_OCCHIALI = false;
    int m_TIPO_OCCHIALI = 0;
    // The notes start as null strings, which Qt also counts as empty, so isEmpty() is true for a
    // note never entered.
    QString m_TL_NOTE;
    QString m_TL_AB_NOTE;
    QString m_TL_ODX_NOTE;
    QString m_TL_OSX_NOTE;
    QString m_TV_NOTE;
    QString m_TV_AB_NOTE;
    QString m_TV_ODX_NOTE;
    QString m_TV_OSX_NOTE;
    QString m_TI_NOTE;
    QString m_TI_AB_NOTE;
    QString m_TI_ODX_NOTE;
    QString m_TI_OSX_NOTE;
    // What the column table maps the position groups to (see ColonnaGruppo); never used.
    QString m_gruppo;
};

// Adds nothing of its own: the template argument makes it a list of Titmus records, and the using
// line takes over the base's constructors, so it is created exactly as the base is.
class TRL_Vis_Titmus : public TRL_EsameVisita<TR_Vis_Titmus>
{
public:
    using TRL_EsameVisita::TRL_EsameVisita;
};

} // namespace vorkan::records
