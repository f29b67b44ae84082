MAIN.FRM
ABOUT.FRM
SAMPLE.BAS
ProjWinSize=152,402,248,215
ProjWinShow=2
IconForm="frmMain"
Title="SAMPLE"
ExeName="SAMPLE.EXE"
