Option Explicit

Global Const APP_TITLE = "Sample"

Sub ShowAbout ()
    frmAbout.Show 1
End Sub
