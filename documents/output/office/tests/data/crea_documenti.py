#!/usr/bin/env python3
"""Writes the small DOCX, XLSX and PNG files the office-layer tests fill."""
import struct
import zipfile
import zlib

W = 'http://schemas.openxmlformats.org/wordprocessingml/2006/main'
R = 'http://schemas.openxmlformats.org/officeDocument/2006/relationships'
WP = 'http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing'
NS = f'xmlns:w="{W}" xmlns:r="{R}" xmlns:wp="{WP}"'


def png(w, h, colore, dpi=96):
    righe = b''.join(b'\x00' + bytes(colore) * w for _ in range(h))
    def chunk(t, d):
        return struct.pack('>I', len(d)) + t + d + struct.pack('>I', zlib.crc32(t + d) & 0xffffffff)
    ppm = round(dpi / 0.0254)
    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 2, 0, 0, 0))
            + chunk(b'pHYs', struct.pack('>IIB', ppm, ppm, 1))
            + chunk(b'IDAT', zlib.compress(righe)) + chunk(b'IEND', b''))


def run(testo, rpr=''):
    return f'<w:r>{"<w:rPr>" + rpr + "</w:rPr>" if rpr else ""}<w:t xml:space="preserve">{testo}</w:t></w:r>'


def par(contenuto, ppr=''):
    return f'<w:p>{"<w:pPr>" + ppr + "</w:pPr>" if ppr else ""}{contenuto}</w:p>'


def bm(i, nome):
    return f'<w:bookmarkStart w:id="{i}" w:name="{nome}"/>'


def be(i):
    return f'<w:bookmarkEnd w:id="{i}"/>'


def cella(testo, larghezza=3000):
    return f'<w:tc><w:tcPr><w:tcW w:w="{larghezza}" w:type="dxa"/></w:tcPr>{par(run(testo) if testo else "")}</w:tc>'


def tabella(righe, interna=None):
    griglia = ''.join('<w:gridCol w:w="3000"/>' for _ in righe[0])
    corpo = ''
    for i, r in enumerate(righe):
        celle = ''
        for j, t in enumerate(r):
            if interna is not None and (i, j) == (1, 1):
                celle += f'<w:tc><w:tcPr><w:tcW w:w="3000" w:type="dxa"/></w:tcPr>{interna}{par("")}</w:tc>'
            else:
                celle += cella(t)
        corpo += f'<w:tr>{celle}</w:tr>'
    return (f'<w:tbl><w:tblPr><w:tblW w:w="0" w:type="auto"/><w:tblBorders>'
            + ''.join(f'<w:{b} w:val="single" w:sz="4" w:space="0" w:color="000000"/>'
                      for b in ('top', 'left', 'bottom', 'right', 'insideH', 'insideV'))
            + f'</w:tblBorders></w:tblPr><w:tblGrid>{griglia}</w:tblGrid>{corpo}</w:tbl>')


SECT = ('<w:sectPr>{rif}<w:pgSz w:w="11906" w:h="16838"/>'
        '<w:pgMar w:top="1417" w:right="1134" w:bottom="1134" w:left="1134" w:header="708" w:footer="708" w:gutter="0"/>'
        '</w:sectPr>')

STILI = f'''<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:styles {NS}><w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii="Liberation Sans" w:hAnsi="Liberation Sans"/><w:sz w:val="22"/></w:rPr></w:rPrDefault></w:docDefaults>
<w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:name w:val="Normal"/></w:style>
{{stili}}</w:styles>'''

TIPI = '''<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">
<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>
<Default Extension="xml" ContentType="application/xml"/>{default}
<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>
<Override PartName="/word/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml"/>{override}
</Types>'''

RELS_RADICE = '''<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/></Relationships>'''


def scrivi(nome, corpo, stili='', parti=None, rels='', default='', override=''):
    with zipfile.ZipFile(nome, 'w', zipfile.ZIP_DEFLATED) as z:
        z.writestr('[Content_Types].xml', TIPI.format(default=default, override=override))
        z.writestr('_rels/.rels', RELS_RADICE)
        z.writestr('word/document.xml',
                   f'<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<w:document {NS}><w:body>{corpo}</w:body></w:document>')
        z.writestr('word/styles.xml', STILI.format(stili=stili))
        z.writestr('word/_rels/document.xml.rels',
                   '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
                   '<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>'
                   + rels + '</Relationships>')
        for n, d in (parti or {}).items():
            z.writestr(n, d)


def lettera():
    intestazione = (f'<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<w:hdr {NS}>'
                    + par(run('Studio medico ') + bm(20, 'Intestazione') + run('[studio]') + be(20) + run(' ASSUNTO'))
                    + '</w:hdr>')
    piede = (f'<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<w:ftr {NS}>'
             + par(run('Pagina ') + '<w:fldSimple w:instr=" PAGE "><w:r><w:t>1</w:t></w:r></w:fldSimple>')
             + '</w:ftr>')
    interna = tabella([['a', 'b'], ['c', 'd']])
    corpo = (
        par(run('Certificato per ') + bm(1, 'NomeDipendente') + run('Mario', '<w:b/>') + run(' Rossi', '<w:i/>')
            + be(1) + run(' fine.'))
        + par(run('Il lavoratore e stato ASS') + run('UNTO', '<w:u w:val="single"/>') + run(' il giorno ')
              + run('alle', '<w:sz w:val="32"/>') + bm(2, 'DataAssunzione') + be(2) + run(' ore.'))
        + par(run('Assunto in prova, poi assunto e riassunto.'))
        + par(run('Inizio ') + bm(3, 'Lungo') + run('prima riga'))
        + par(run('seconda riga') + be(3) + run(' coda.'))
        + par(run('Firma: ') + bm(4, 'immagine_firma_dottore') + run('[firma]') + be(4))
        + par(run('Davanti: ') + bm(5, 'immagine_firma_dottore_davanti') + be(5) + run(' testo.'))
        + par(bm(6, 'Vuoto') + be(6))
        + tabella([['Mansione', 'Rischi', 'Note'], ['', '', ''], ['x', 'y', 'z']], interna)
        + par(run('Fine documento ') + bm(7, 'Prima') + run('[dopo]') + be(7))
        + SECT.format(rif='<w:headerReference w:type="default" r:id="rId2"/><w:footerReference w:type="default" r:id="rId3"/>'))
    rels = ('<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/header" Target="header1.xml"/>'
            '<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/footer" Target="footer1.xml"/>')
    override = ('<Override PartName="/word/header1.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml"/>'
                '<Override PartName="/word/footer1.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.footer+xml"/>')
    scrivi('lettera.docx', corpo, parti={'word/header1.xml': intestazione, 'word/footer1.xml': piede},
           rels=rels, override=override)


def unione(n, colore, rgb):
    numerazione = (f'<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<w:numbering {NS}>'
                   '<w:abstractNum w:abstractNumId="0"><w:lvl w:ilvl="0"><w:start w:val="1"/><w:numFmt w:val="decimal"/>'
                   '<w:lvlText w:val="%1."/><w:lvlJc w:val="left"/><w:pPr><w:ind w:left="720" w:hanging="360"/></w:pPr></w:lvl></w:abstractNum>'
                   '<w:num w:numId="1"><w:abstractNumId w:val="0"/></w:num></w:numbering>')
    disegno = ('<w:r><w:drawing><wp:inline distT="0" distB="0" distL="0" distR="0"><wp:extent cx="914400" cy="457200"/>'
               '<wp:docPr id="1" name="Immagine 1"/><a:graphic xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main">'
               '<a:graphicData uri="http://schemas.openxmlformats.org/drawingml/2006/picture">'
               '<pic:pic xmlns:pic="http://schemas.openxmlformats.org/drawingml/2006/picture"><pic:nvPicPr><pic:cNvPr id="1" name="img.png"/><pic:cNvPicPr/></pic:nvPicPr>'
               '<pic:blipFill><a:blip r:embed="rId5"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill>'
               '<pic:spPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="914400" cy="457200"/></a:xfrm><a:prstGeom prst="rect"><a:avLst/></a:prstGeom></pic:spPr></pic:pic>'
               '</a:graphicData></a:graphic></wp:inline></w:drawing></w:r>')
    lista = ''.join(par(run(f'Voce {n}.{i}'), '<w:numPr><w:ilvl w:val="0"/><w:numId w:val="1"/></w:numPr>') for i in (1, 2))
    corpo = (par(run(f'Documento {n}'), '<w:pStyle w:val="Evidenza"/>') + lista + par(disegno)
             + par(bm(0, f'Segno{n}') + be(0)) + SECT.format(rif=''))
    stili = (f'<w:style w:type="paragraph" w:styleId="Evidenza"><w:name w:val="Evidenza"/><w:rPr><w:color w:val="{colore}"/><w:sz w:val="36"/></w:rPr></w:style>'
             f'<w:style w:type="paragraph" w:styleId="Proprio{n}"><w:name w:val="Proprio{n}"/></w:style>')
    rels = ('<Relationship Id="rId4" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/numbering" Target="numbering.xml"/>'
            '<Relationship Id="rId5" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/image" Target="media/img.png"/>')
    scrivi(f'unione{n}.docx', corpo, stili=stili,
           parti={'word/numbering.xml': numerazione, 'word/media/img.png': png(40, 20, rgb)}, rels=rels,
           default='<Default Extension="png" ContentType="image/png"/>',
           override='<Override PartName="/word/numbering.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.numbering+xml"/>')


def foglio():
    """A workbook with what a row insert must move: a sum over rows 5-9, a shared formula,
    a merge, a row height, a print area, a picture and a second sheet that points at
    the first. Cached values are there, as Excel leaves them."""
    ns = 'xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"'
    rel = 'http://schemas.openxmlformats.org/officeDocument/2006/relationships'
    ct = 'application/vnd.openxmlformats-officedocument.spreadsheetml'
    righe = ['<row r="1"><c r="A1" t="s"><v>0</v></c></row>',
             '<row r="2"><c r="A2" s="1"><v>41771</v></c></row>',
             '<row r="3"><c r="A3"><v>1234.5</v></c><c r="B3" t="s"><v>1</v></c></row>']
    for r in range(5, 10):
        altezza = ' ht="30" customHeight="1"' if r == 8 else ''
        formula = ('<f t="shared" ref="C5:C9" si="0">B5*2</f>' if r == 5 else '<f t="shared" si="0"/>')
        righe.append(f'<row r="{r}"{altezza}><c r="A{r}" s="2"/><c r="B{r}" s="2"><v>{r}</v></c>'
                     f'<c r="C{r}">{formula}<v>{2 * r}</v></c></row>')
    righe.append('<row r="10"><c r="A10" t="s"><v>2</v></c><c r="B10"><f>SUM(B5:B9)</f><v>35</v></c></row>')
    righe.append('<row r="12"><c r="A12" t="s"><v>3</v></c></row>')
    foglio1 = (f'<worksheet {ns}><dimension ref="A1:C12"/><sheetData>{"".join(righe)}</sheetData>'
               '<mergeCells count="1"><mergeCell ref="A12:C12"/></mergeCells><drawing r:id="rId1"/></worksheet>')
    foglio2 = (f'<worksheet {ns}><sheetData><row r="1"><c r="A1"><f>Foglio1!B10</f><v>35</v></c></row>'
               '<row r="2"><c r="A2"><f>SUM(Foglio1!B5:B9)</f><v>35</v></c></row></sheetData></worksheet>')
    condivise = (f'<sst {ns} count="4" uniqueCount="4"><si><r><t>Tot</t></r><r><rPr><b/></rPr><t>ale</t></r></si>'
                 '<si><t>testo</t><rPh sb="0" eb="1"><t>x</t></rPh></si><si><t>Somma</t></si><si><t>Unita</t></si></sst>')
    stili = (f'<styleSheet {ns}><fonts count="1"><font><sz val="11"/><name val="Calibri"/></font></fonts>'
             '<fills count="2"><fill><patternFill patternType="none"/></fill><fill><patternFill patternType="gray125"/></fill></fills>'
             '<borders count="2"><border><left/><right/><top/><bottom/><diagonal/></border>'
             '<border><left style="thin"/><right style="thin"/><top style="thin"/><bottom style="thin"/><diagonal/></border></borders>'
             '<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>'
             '<cellXfs count="3"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/>'
             '<xf numFmtId="14" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/>'
             '<xf numFmtId="0" fontId="0" fillId="0" borderId="1" xfId="0" applyBorder="1"/></cellXfs></styleSheet>')
    libro = (f'<workbook {ns}><sheets><sheet name="Foglio1" sheetId="1" r:id="rId1"/><sheet name="Foglio2" sheetId="2" r:id="rId2"/></sheets>'
             '<definedNames><definedName name="_xlnm.Print_Area" localSheetId="0">Foglio1!$A$1:$C$12</definedName></definedNames>'
             '<calcPr calcId="191029"/></workbook>')
    disegno = ('<xdr:wsDr xmlns:xdr="http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing" xmlns:a="http://schemas.openxmlformats.org/drawingml/2006/main">'
               '<xdr:twoCellAnchor editAs="oneCell"><xdr:from><xdr:col>4</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>9</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:from>'
               '<xdr:to><xdr:col>6</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>11</xdr:row><xdr:rowOff>0</xdr:rowOff></xdr:to>'
               f'<xdr:pic><xdr:nvPicPr><xdr:cNvPr id="2" name="Firma"/><xdr:cNvPicPr/></xdr:nvPicPr><xdr:blipFill><a:blip xmlns:r="{rel}" r:embed="rId1"/><a:stretch><a:fillRect/></a:stretch></xdr:blipFill>'
               '<xdr:spPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="1219200" cy="381000"/></a:xfrm><a:prstGeom prst="rect"><a:avLst/></a:prstGeom></xdr:spPr></xdr:pic>'
               '<xdr:clientData/></xdr:twoCellAnchor></xdr:wsDr>')
    decl = '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
    parti = {
        '[Content_Types].xml': ('<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
                                '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
                                '<Default Extension="xml" ContentType="application/xml"/><Default Extension="png" ContentType="image/png"/>'
                                f'<Override PartName="/xl/workbook.xml" ContentType="{ct}.sheet.main+xml"/>'
                                f'<Override PartName="/xl/worksheets/sheet1.xml" ContentType="{ct}.worksheet+xml"/>'
                                f'<Override PartName="/xl/worksheets/sheet2.xml" ContentType="{ct}.worksheet+xml"/>'
                                f'<Override PartName="/xl/sharedStrings.xml" ContentType="{ct}.sharedStrings+xml"/>'
                                f'<Override PartName="/xl/styles.xml" ContentType="{ct}.styles+xml"/>'
                                '<Override PartName="/xl/drawings/drawing1.xml" ContentType="application/vnd.openxmlformats-officedocument.drawing+xml"/></Types>'),
        '_rels/.rels': f'<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="{rel}/officeDocument" Target="xl/workbook.xml"/></Relationships>',
        'xl/workbook.xml': libro,
        'xl/_rels/workbook.xml.rels': ('<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
                                       f'<Relationship Id="rId1" Type="{rel}/worksheet" Target="worksheets/sheet1.xml"/>'
                                       f'<Relationship Id="rId2" Type="{rel}/worksheet" Target="worksheets/sheet2.xml"/>'
                                       f'<Relationship Id="rId3" Type="{rel}/sharedStrings" Target="sharedStrings.xml"/>'
                                       f'<Relationship Id="rId4" Type="{rel}/styles" Target="styles.xml"/></Relationships>'),
        'xl/worksheets/sheet1.xml': foglio1,
        'xl/worksheets/_rels/sheet1.xml.rels': f'<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="{rel}/drawing" Target="../drawings/drawing1.xml"/></Relationships>',
        'xl/worksheets/sheet2.xml': foglio2,
        'xl/sharedStrings.xml': condivise,
        'xl/styles.xml': stili,
        'xl/drawings/drawing1.xml': disegno,
        'xl/drawings/_rels/drawing1.xml.rels': f'<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="{rel}/image" Target="../media/image1.png"/></Relationships>',
    }
    with zipfile.ZipFile('foglio.xlsx', 'w', zipfile.ZIP_DEFLATED) as z:
        for nome, xml in parti.items():
            z.writestr(nome, decl + xml)
        z.writestr('xl/media/image1.png', png(64, 20, (20, 20, 120)))


lettera()
unione(1, 'FF0000', (255, 0, 0))
unione(2, '00AA00', (0, 170, 0))
unione(3, '0000FF', (0, 0, 255))
with open('firma.png', 'wb') as f:
    f.write(png(192, 96, (20, 20, 120), dpi=96))
with open('firma_72.png', 'wb') as f:
    f.write(png(144, 72, (120, 20, 20), dpi=72))
with open('non_immagine.png', 'wb') as f:
    f.write(b'non un png')
foglio()
