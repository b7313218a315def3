// Entry rules of the action editor (filled in by the editor's work).
