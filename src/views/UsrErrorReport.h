#pragma once

class UsrError;

// Shows the message of i_error in a plain box under the program's name, after text 6 of the text
// store for a fatal error, which then requests the end of the program with exit code 1.
void reportUsrError(const UsrError& i_error);

// The same once the paint in progress has returned.
void reportUsrErrorAfterPaint(const UsrError& i_error);
